/*
 * Checks how the profile settings are stored: a missing file loads as defaults, and a save at exit
 * writes the Options keys under their own names. The keypad model and the always-on-top flag are
 * written by their own calls. Loading replaces "Decimal" with the precision from the calculator
 * settings and resets "Round". Each test runs in a fresh private folder set up by
 * PrivateSuiteHome, so files from one test never reach another.
 */
#include "settings/calculator_settings.h"
#include "settings/profile_settings.h"
#include "settings/settings_files.h"
#include "settings/tests/test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zentivo::settings {
namespace {

using ProfileStore = test_support::PrivateSuiteHome;

// Reads in binary so the CRLF line ends stay as written and comparisons are byte for byte.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every value away from its default, so a value that is not stored cannot pass.
ProfileSettings unusualProfile() {
  ProfileSettings p;
  p.percentMode = 3;
  p.lineNumbers = 1;
  p.decimal = 4;
  p.average = 1;
  p.largeDisplay = 0;
  p.readBack = 0;
  p.displayStatus = 1;
  p.emulation = 2;
  p.taxRate = "7.25";
  p.round = 2;
  p.hideSpecialButtons = 1;
  p.tapeOnly = 1;
  p.displayRedHint = 1;
  p.dontShowRepeat = 1;
  p.showShortcutsOnStart = 0;
  p.optionsPageIndex = 5;
  p.alwaysOnTop = 0;
  p.keepTape = 1;
  p.keypadModel = 2;
  p.viewerShow = 1;
  return p;
}

// Nothing has been saved in this test's private folder, so every value must come from the
// ProfileSettings defaults, several of which are 1 rather than 0.
TEST_F(ProfileStore, MissingFileGivesTheDefaults) {
  const ProfileSettings loaded = loadProfile();
  EXPECT_EQ(loaded, ProfileSettings{});
  EXPECT_EQ(loaded.largeDisplay, 1);
  EXPECT_EQ(loaded.readBack, 1);
  EXPECT_EQ(loaded.showShortcutsOnStart, 1);
  EXPECT_EQ(loaded.alwaysOnTop, 1);
  EXPECT_EQ(loaded.keepTape, 0) << "the tape is not kept unless asked";
  EXPECT_EQ(loaded.taxRate, "");
}

TEST_F(ProfileStore, EveryValueSurvivesARestart) {
  const ProfileSettings saved = unusualProfile();
  CalculatorSettings calculator;
  // The precision matches the profile's decimal of 4, because loading takes "Decimal" from the
  // calculator settings rather than from the profile.
  calculator.decimPrecision = 4;
  calculator.speakLanguage = 1031;
  ASSERT_TRUE(saveCalculatorSettings(calculator));
  // The keypad model is saved on its own, since the exit save does not write it.
  ASSERT_TRUE(saveProfileAtExit(saved));
  ASSERT_TRUE(saveKeypadModel(saved.keypadModel));
  // "Viewer Show" is only ever read; put it where an older version left it.
  IniFile profile = IniFile::load(profilePath());
  profile.setInt("Settings", "Viewer Show", 1);
  ASSERT_TRUE(profile.save(profilePath()));

  // Starts from what was saved and adjusts only the values loading is expected to change.
  ProfileSettings expected = saved;
  expected.round = 0;  // read, then reset
  // The status bar and the red hints come back as they were left.
  ASSERT_EQ(expected.displayStatus, 1);
  ASSERT_EQ(expected.displayRedHint, 1);
  // Compares the whole struct, so any field that does not survive the save and load fails here.
  EXPECT_EQ(loadProfile(), expected);
  EXPECT_EQ(loadCalculatorSettings(), calculator);
}

TEST_F(ProfileStore, ValuesAreStoredUnderTheirOwnNames) {
  ASSERT_TRUE(saveProfileAtExit(unusualProfile()));
  ASSERT_TRUE(saveKeypadModel(2));
  const IniFile file = IniFile::load(profilePath());
  // Each row gives the section, the key name and the exact text expected in the file, including
  // key names spelled as the file stores them.
  const struct {
    const char* section;
    const char* name;
    const char* text;
  } stored[] = {
      {"Options", "Percent", "3"},
      {"Options", "Number", "1"},
      {"Options", "Decimal", "4"},
      {"Options", "Average", "1"},
      {"Options", "Large Display", "0"},
      {"Options", "Read Back", "0"},
      {"Options", "Display Status", "1"},
      {"Options", "Emulate", "2"},
      {"Options", "Tax Rate", "7.25"},
      {"Options", "Round", "2"},
      {"Options", "Display Special Button", "1"},
      {"Options", "Display Tape Only", "1"},
      {"Options", "Display Red Hint", "1"},
      {"Options", "Don't Show Repeat", "1"},
      {"Options", "Display shortcur on start", "0"},
      {"Options", "ProPageActiveIndex", "5"},
      {"Options", "VemoCalculateAlwaysTopMost", "0"},
      {"Options", "KeepTape", "1"},
      {"Settings", "UseCanonLS120Calculateor", "2"},
  };
  // The section and name streamed after the check tell which row failed.
  for (const auto& value : stored)
    EXPECT_EQ(file.value(value.section, value.name), value.text) << value.section << " / " << value.name;
  // The 18 Options rows above are the only Options keys allowed, so an extra key written at exit
  // fails this count.
  EXPECT_EQ(file.keyNames("Options").size(), 18u) << "nothing but the Options values";
  // Exit writes the Options; the keypad model is the options sheet's and "Viewer Show" is never written.
  EXPECT_FALSE(file.value("Settings", "Viewer Show"));
  // A key in the Options section that the exit save must not write.
  EXPECT_FALSE(file.value("Options", "Don't Show Special Hint"));
}

// The profile says Decimal 5 and Round 3, but the calculator file's precision wins. A precision of
// 9 is out of range, so it loads as 0 (floating), and Round is reset to 0.
TEST_F(ProfileStore, DecimalIsReplacedByThePrecisionOfTheIniFile) {
  IniFile profile;
  profile.setInt("Options", "Decimal", 5);
  profile.setInt("Options", "Round", 3);
  ASSERT_TRUE(profile.save(profilePath()));
  IniFile calculator;
  calculator.setInt("Settings", "DecimPrecision", 9);  // out of range: floating
  ASSERT_TRUE(calculator.save(calculatorSettingPath()));

  const ProfileSettings loaded = loadProfile();
  EXPECT_EQ(loaded.decimal, 0);
  EXPECT_EQ(loaded.round, 0);
  // readProfile takes the precision as an argument, so the same profile with precision 2 gives
  // decimal 2.
  EXPECT_EQ(readProfile(profile, 2).decimal, 2);
}

TEST_F(ProfileStore, AlwaysOnTopIsWrittenAloneAndKeepsTheRestOfTheFile) {
  // A comment line, an unknown key and CRLF line ends must all survive a save that changes one
  // value.
  const std::string before = "; kept\r\n[Options]\r\nPercent=2\r\nVemoCalculateAlwaysTopMost=1\r\nCustom=x\r\n";
  std::ofstream(profilePath(), std::ios::binary) << before;
  ASSERT_TRUE(saveAlwaysOnTop(0));
  // Only the digit after VemoCalculateAlwaysTopMost changes; order, comment and line ends stay
  // byte for byte.
  EXPECT_EQ(fileText(profilePath()), "; kept\r\n[Options]\r\nPercent=2\r\nVemoCalculateAlwaysTopMost=0\r\nCustom=x\r\n");
  EXPECT_EQ(loadProfile().alwaysOnTop, 0);
}

TEST_F(ProfileStore, ATaxRateWithALineBreakStaysOneValue) {
  ProfileSettings settings;
  // A tax rate carrying a section header and a key must not create them in the file.
  settings.taxRate = "5\r\n[Settings]\r\nUseCanonLS120Calculateor=2";
  ASSERT_TRUE(saveProfileAtExit(settings));
  const ProfileSettings loaded = loadProfile();
  // The injected key is not read back as a real setting, so the keypad model keeps its default of
  // 0.
  EXPECT_EQ(loaded.keypadModel, 0);
  // Each line-break character becomes a space, so "5\r\n[Settings]" reads back as "5  [Settings]"
  // with two spaces.
  EXPECT_EQ(loaded.taxRate, "5  [Settings]  UseCanonLS120Calculateor=2");
}

TEST_F(ProfileStore, UnwritableFolderIsReported) {
  // A file takes the place where the home folder should be, so no settings file can be created
  // below it.
  std::ofstream(home() / "blocker") << "a file where a folder should be";
  setenv("ZENTIVO_HOME", (home() / "blocker").c_str(), 1);
  EXPECT_FALSE(saveProfileAtExit(ProfileSettings{}));
  EXPECT_FALSE(saveAlwaysOnTop(1));
  // A failed save still leaves loading working, with the defaults.
  EXPECT_EQ(loadProfile(), ProfileSettings{});
}

}  // namespace
}  // namespace zentivo::settings
