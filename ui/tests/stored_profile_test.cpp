/*
 * Writes profile.ini and the calculator settings file into a temporary home, builds a window, and
 * checks that its engine starts with the stored values. Both files are closed before the window is
 * built. The case table covers empty options, every option set, and values outside the engine's
 * modes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "settings/settings_files.h"
#include "settings/suite_directory.h"
#include "ui/calculator_window.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

// One stored profile: its raw Options text, the DecimPrecision text and the engine settings
// expected from them.
struct StoredCase {
  const char* name;
  const char* options;  // the "Options" section of profile.ini
  const char* precision;
  core::EngineSettings expected;
};

class StoredProfile : public ::testing::TestWithParam<StoredCase> {
 protected:
  testing::ApplicationScope application;
  testing::TemporaryHome home;
};

// The window starts its engine with the stored options and DecimPrecision.
TEST_P(StoredProfile, StartsTheEngineWithTheStoredOptions) {
  // The suite folder must exist before the files can be written into it.
  ASSERT_TRUE(settings::ensureSuiteDirectory());
  {
    // Binary mode writes the "\r\n" line ends unchanged. The enclosing scope closes both files
    // before the window opens them.
    std::ofstream profile(settings::profilePath(), std::ios::binary);
    profile << "[Options]\r\n" << GetParam().options;
    std::ofstream calculator(settings::calculatorSettingPath(), std::ios::binary);
    calculator << "[Settings]\r\nDecimPrecision=" << GetParam().precision << "\r\n";
  }
  // The window is built after the files, so its engine reads them at start-up.
  const auto window = std::make_unique<CCalculatorWindow>(StartSwitches{});
  const core::EngineSettings& actual = window->engine().settings();
  const core::EngineSettings& expected = GetParam().expected;
  EXPECT_EQ(actual.emulation, expected.emulation);
  EXPECT_EQ(actual.percentMode, expected.percentMode);
  EXPECT_EQ(actual.precisionCode, expected.precisionCode);
  EXPECT_EQ(actual.readback, expected.readback);
  EXPECT_EQ(actual.numbering, expected.numbering);
  EXPECT_EQ(actual.average, expected.average);
}

using core::EmulationMode;
// With nothing stored, read back is on and the rest is off. Emulate=7 becomes Spreadsheet,
// Percent=-2 becomes 0, and DecimPrecision 6 is taken as is.
INSTANTIATE_TEST_SUITE_P(
    Profiles, StoredProfile,
    ::testing::Values(
        StoredCase{"NothingStored", "", "0", {EmulationMode::Calculator, 0, 0, true, false, false}},
        StoredCase{"EveryOption", "Emulate=1\r\nPercent=4\r\nNumber=1\r\nAverage=1\r\nRead Back=0\r\n", "3",
                   {EmulationMode::AddingMachine, 4, 3, false, true, true}},
        // Values beyond the engine's modes are held to the nearest one it knows.
        StoredCase{"ValuesOutOfRange", "Emulate=7\r\nPercent=-2\r\n", "6", {EmulationMode::Spreadsheet, 0, 6, true, false, false}}),
    [](const ::testing::TestParamInfo<StoredCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace zentivo::ui
