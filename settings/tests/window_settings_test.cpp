/*
 * Tests loading the profile, calculator and state settings together when the window is created,
 * and saving the profile and state at exit. saveAtExit returns no message on success and a message
 * when the state file cannot be written. The profile is still written when the state save fails,
 * and a missing state file affects only the state.
 */
#include "settings/settings_files.h"
#include "settings/tests/test_support.h"
#include "settings/window_settings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zentivo::settings {
namespace {

using WindowSettingsStore = test_support::PrivateSuiteHome;

TEST_F(WindowSettingsStore, AFirstStartGetsEveryDefault) {
  const WindowSettings settings = loadAtWindowCreation();
  EXPECT_EQ(settings.profile, ProfileSettings{});
  EXPECT_EQ(settings.calculator, CalculatorSettings{});
  EXPECT_EQ(settings.state, StateFile{});
}

TEST_F(WindowSettingsStore, ExitThenStartGivesBackTheSameSettings) {
  // Starts from what a first start loads, then changes a few profile and state values.
  WindowSettings settings = loadAtWindowCreation();
  settings.profile.emulation = 1;
  settings.profile.percentMode = 2;
  settings.state.block.writeDouble(StateSlot::EffectiveInterestRate, 0, 10.0);
  settings.state.currencies = {{"Euro", 0.92}};
  settings.state.defaultCurrencyName = "Euro";
  settings.state.defaultCurrencyRate = "0.92";
  // No message means both the profile and the state file were written.
  ASSERT_EQ(saveAtExit(settings.profile, settings.state), std::nullopt);
  const WindowSettings again = loadAtWindowCreation();
  EXPECT_EQ(again.profile, settings.profile);
  EXPECT_EQ(again.state, settings.state);
}

TEST_F(WindowSettingsStore, RemovedStateFileGivesEmptyDialogsAndTheOtherSettingsStay) {
  WindowSettings settings = loadAtWindowCreation();
  settings.profile.tapeOnly = 1;
  settings.state.defaultCurrencyName = "Euro";
  ASSERT_EQ(saveAtExit(settings.profile, settings.state), std::nullopt);
  // Only the state file goes, so the profile written above must still load.
  std::filesystem::remove(stateFilePath());
  const WindowSettings again = loadAtWindowCreation();
  EXPECT_EQ(again.state, StateFile{});
  EXPECT_EQ(again.profile.tapeOnly, 1);
}

TEST_F(WindowSettingsStore, PrecisionNineStartsTheFloatingDisplay) {
  // A precision of 9 is out of range and loads as 0. The profile's decimal follows it, because it
  // is taken from this file.
  std::ofstream(calculatorSettingPath(), std::ios::binary) << "[Settings]\r\nDecimPrecision=9\r\n";
  const WindowSettings settings = loadAtWindowCreation();
  EXPECT_EQ(settings.calculator.decimPrecision, 0);
  EXPECT_EQ(settings.profile.decimal, 0);
}

TEST_F(WindowSettingsStore, AnUnwritableStateFileIsReportedWithItsMessage) {
  std::filesystem::create_directories(stateFilePath());  // a folder where the file belongs
  const auto message = saveAtExit(ProfileSettings{}, StateFile{});
  ASSERT_TRUE(message.has_value());
  // rfind with position 0 returns 0 only when the message begins with this text.
  EXPECT_EQ(message->rfind("Couldn't open file: ", 0), 0u) << *message;
  // The profile written before the failing state save must still load.
  EXPECT_EQ(loadAtWindowCreation().profile, ProfileSettings{}) << "the profile was still written";
  EXPECT_TRUE(std::filesystem::exists(profilePath()));
}

}  // namespace
}  // namespace zentivo::settings
