/*
 * Reads and writes the calculator window's profile options through one table, kIntValues, that
 * ties each integer field of ProfileSettings to its section, value name, default and load rule.
 * readProfile, writeOptions and saveOne all walk that table, so a new option needs only a field
 * and a row. Every save here loads profile.ini first and changes values in that copy, so lines
 * this code does not know are written back as found. A save is refused when that load reported a
 * problem, so an unreadable file is never replaced by defaults.
 */
#include "settings/profile_settings.h"

#include "settings/calculator_settings.h"
#include "settings/settings_files.h"

#include <array>
#include <string_view>

namespace zentivo::settings {
namespace {

enum class AtLoad {
  Read,             // the stored value, or the default when missing
  StartsAtDefault,  // written at Exit, but every start begins at the default
};

// member is a pointer to an int field, so one loop can read or write any field as
// settings.*value.member without naming it.
struct IntValue {
  std::string_view section;
  std::string_view name;
  int ProfileSettings::*member;
  int fallback;
  AtLoad atLoad;
};

constexpr std::string_view kTaxRateName = "Tax Rate";

// The 17 "Options" rows are written by writeOptions at Exit; the two "Settings" rows are not, so
// in this file keypadModel reaches disk only through saveKeypadModel and viewerShow is only read.
constexpr std::array kIntValues{
    IntValue{kOptionsSection, "Percent", &ProfileSettings::percentMode, 0, AtLoad::Read},
    IntValue{kOptionsSection, "Number", &ProfileSettings::lineNumbers, 0, AtLoad::Read},
    IntValue{kOptionsSection, "Decimal", &ProfileSettings::decimal, 0, AtLoad::Read},
    IntValue{kOptionsSection, "Average", &ProfileSettings::average, 0, AtLoad::Read},
    IntValue{kOptionsSection, "Large Display", &ProfileSettings::largeDisplay, 1, AtLoad::Read},
    IntValue{kOptionsSection, "Read Back", &ProfileSettings::readBack, 1, AtLoad::Read},
    IntValue{kOptionsSection, "Display Status", &ProfileSettings::displayStatus, 0, AtLoad::Read},
    IntValue{kOptionsSection, "Emulate", &ProfileSettings::emulation, 0, AtLoad::Read},
    IntValue{kOptionsSection, "Round", &ProfileSettings::round, 0, AtLoad::StartsAtDefault},
    IntValue{kOptionsSection, "Display Special Button", &ProfileSettings::hideSpecialButtons, 0, AtLoad::Read},
    IntValue{kOptionsSection, "Display Tape Only", &ProfileSettings::tapeOnly, 0, AtLoad::Read},
    IntValue{kOptionsSection, "Display Red Hint", &ProfileSettings::displayRedHint, 0, AtLoad::Read},
    IntValue{kOptionsSection, "Don't Show Repeat", &ProfileSettings::dontShowRepeat, 0, AtLoad::Read},
    IntValue{kOptionsSection, "Display shortcur on start", &ProfileSettings::showShortcutsOnStart, 1, AtLoad::Read},
    IntValue{kOptionsSection, "ProPageActiveIndex", &ProfileSettings::optionsPageIndex, 0, AtLoad::Read},
    IntValue{kOptionsSection, "VemoCalculateAlwaysTopMost", &ProfileSettings::alwaysOnTop, 1, AtLoad::Read},
    IntValue{kOptionsSection, "KeepTape", &ProfileSettings::keepTape, 0, AtLoad::Read},
    IntValue{kSettingsSection, "UseCanonLS120Calculateor", &ProfileSettings::keypadModel, 0, AtLoad::Read},
    IntValue{kSettingsSection, "Viewer Show", &ProfileSettings::viewerShow, 0, AtLoad::Read},
};

// Finds the row by comparing pointers to members, a linear search over the 19 rows.
const IntValue& valueOf(int ProfileSettings::*member) {
  for (const IntValue& value : kIntValues)
    if (value.member == member) return value;
  return kIntValues.front();  // unreachable: every member has a row
}

// Rewrites one value on its own, from a fresh load of the file; for example saveAlwaysOnTop(0)
// finds the "VemoCalculateAlwaysTopMost" row and sets that "Options" value to 0, leaving every
// other value as it is on disk.
bool saveOne(int ProfileSettings::*member, int number) {
  const IntValue& value = valueOf(member);
  std::string problem;
  IniFile profile = IniFile::load(profilePath(), &problem);
  if (!problem.empty()) return false;  // a file too large to read is not written over
  profile.setInt(value.section, value.name, number);
  return profile.save(profilePath());
}

}  // namespace

// Example: with "Round" stored as 3 and "Large Display" missing, Round becomes 0 because its row
// starts at default, and Large Display becomes its fallback 1.
ProfileSettings readProfile(const IniFile& profile, int decimPrecision) {
  ProfileSettings settings;
  for (const IntValue& value : kIntValues)
    settings.*value.member =
        value.atLoad == AtLoad::Read ? profile.getInt(value.section, value.name, value.fallback) : value.fallback;
  settings.taxRate = profile.getString(kOptionsSection, kTaxRateName);
  // Set after the loop, so the stored "Decimal" value is read but always replaced by the precision
  // code.
  settings.decimal = decimPrecision;
  return settings;
}

// Only "Options" rows are written; "Settings" values in the file stay as they are.
void writeOptions(IniFile& profile, const ProfileSettings& settings) {
  for (const IntValue& value : kIntValues)
    if (value.section == kOptionsSection) profile.setInt(value.section, value.name, settings.*value.member);
  profile.set(kOptionsSection, kTaxRateName, settings.taxRate);
}

ProfileSettings loadProfile() { return readProfile(IniFile::load(profilePath()), loadCalculatorSettings().decimPrecision); }

// Same order as saveOne: load, check the problem text, change, save.
bool saveProfileAtExit(const ProfileSettings& settings) {
  std::string problem;
  IniFile profile = IniFile::load(profilePath(), &problem);
  if (!problem.empty()) return false;  // a file too large to read is not written over
  writeOptions(profile, settings);
  return profile.save(profilePath());
}

bool saveAlwaysOnTop(int alwaysOnTop) { return saveOne(&ProfileSettings::alwaysOnTop, alwaysOnTop); }

bool saveKeypadModel(int keypadModel) { return saveOne(&ProfileSettings::keypadModel, keypadModel); }

}  // namespace zentivo::settings
