/*
 * Reads and writes the calculator's [Settings] values through IniFile. The load functions read the
 * file and fall back to defaults for anything missing or unreadable. The save functions go through
 * updateIniFile, so each change is made under the file's lock, on the file's current text, and
 * leaves every other line alone.
 */
#include "settings/calculator_settings.h"

#include "settings/ini_file_update.h"
#include "settings/settings_files.h"

#include <string_view>

namespace zentivo::settings {
namespace {

constexpr std::string_view kSection = "Settings";
constexpr std::string_view kPrecisionKey = "DecimPrecision";
constexpr std::string_view kLanguageKey = "UseSpeakLanguageName";
constexpr std::string_view kHideMissingVoiceKey = "HideMissingVoiceNotice";

}  // namespace

CalculatorSettings readCalculatorSettings(const IniFile& ini) {
  CalculatorSettings settings;
  const int precision = ini.getInt(kSection, kPrecisionKey, 0);
  // A negative code would index past the formatter's table; it starts floating like 7 and up.
  settings.decimPrecision = precision >= 0 && precision <= kLargestPrecisionCode ? precision : 0;
  // The language number is not checked; any stored value is passed on as it is.
  settings.speakLanguage = ini.getInt(kSection, kLanguageKey, kEnglishLanguage);
  return settings;
}

void writeCalculatorSettings(IniFile& ini, const CalculatorSettings& settings) {
  ini.setInt(kSection, kPrecisionKey, settings.decimPrecision);
  ini.setInt(kSection, kLanguageKey, settings.speakLanguage);
}

CalculatorSettings loadCalculatorSettings() { return readCalculatorSettings(IniFile::load(calculatorSettingPath())); }

bool saveCalculatorSettings(const CalculatorSettings& settings, std::string* error) {
  const auto failed = updateIniFile(calculatorSettingPath(), [&](IniFile& ini) {
    writeCalculatorSettings(ini, settings);
    // Returning true tells updateIniFile to write the changed file back.
    return true;
  });
  if (failed && error) *error = *failed;
  return !failed;
}

bool loadMissingVoiceNoticeHidden() {
  // Any nonzero number counts as hidden, so "2" or "-1" also hide the notice; a missing key or
  // unreadable file reads as not hidden.
  return IniFile::load(calculatorSettingPath()).getInt(kSection, kHideMissingVoiceKey, 0) != 0;
}

bool saveMissingVoiceNoticeHidden() {
  return !updateIniFile(calculatorSettingPath(), [](IniFile& ini) {
    ini.setInt(kSection, kHideMissingVoiceKey, 1);
    return true;
  });
}

}  // namespace zentivo::settings
