// Settings written by one process and read by a fresh one. The parent test writes every
// stored value, then runs this test program again with only the child test selected;
// the child reads the files and compares.
#include "settings/calculator_settings.h"
#include "settings/formula_store.h"
#include "settings/profile_settings.h"
#include "settings/settings_files.h"
#include "settings/state_file.h"
#include "settings/tests/test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace zentivo::settings {
namespace {

// Set only in the re-run process, so the child test runs there and is skipped in normal runs.
constexpr const char* kChildMarker = "ZENTIVO_SETTINGS_RESTART_CHILD";

ProfileSettings storedProfile() {
  ProfileSettings p;
  p.percentMode = 4;
  p.lineNumbers = 1;
  p.average = 1;
  p.largeDisplay = 0;
  p.readBack = 0;
  p.emulation = 1;
  p.taxRate = "8.5";
  p.hideSpecialButtons = 1;
  p.tapeOnly = 1;
  p.dontShowRepeat = 1;
  p.showShortcutsOnStart = 0;
  p.optionsPageIndex = 3;
  p.alwaysOnTop = 0;
  p.keypadModel = 1;
  // The precision saved below is 5, so loading gives decimal 5 in the fresh process.
  p.decimal = 5;  // the precision written below, which replaces "Decimal" at load
  return p;
}

// The precision of 5 matches the profile's decimal above; the other value is stored and must come
// back unchanged.
CalculatorSettings storedCalculator() { return {5, 2057}; }

StateFile storedState() {
  StateFile state;
  state.block.writeDouble(StateSlot::BondYieldToMaturity, 0, 7.25);
  state.block.writeInt32(StateSlot::BondYieldToMaturity, 24, 10);
  state.currencies = {{"Yen", 150.25}, {"Pound", 0.79}};
  state.defaultCurrencyName = "Pound";
  state.defaultCurrencyRate = "0.79";
  return state;
}

const std::vector<std::string> kFormulas = {"x^2+y", "sqrt(a*b)"};

using SettingsRestart = test_support::PrivateSuiteHome;

TEST_F(SettingsRestart, AFreshProcessReadsWhatThisOneWrote) {
  ASSERT_TRUE(saveProfileAtExit(storedProfile()));
  ASSERT_TRUE(saveKeypadModel(storedProfile().keypadModel));
  ASSERT_TRUE(saveCalculatorSettings(storedCalculator()));
  IniFile ini = IniFile::load(calculatorSettingPath());
  // Formulas are numbered from 1, and the count is written after them into the same file.
  for (std::size_t i = 0; i < kFormulas.size(); ++i) writeFormula(ini, i + 1, kFormulas[i]);
  writeFormulaCount(ini, kFormulas.size());
  ASSERT_TRUE(ini.save(calculatorSettingPath()));
  // saveStateFile returns no message on success.
  ASSERT_EQ(saveStateFile(stateFilePath(), storedState()), std::nullopt);

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    setenv(kChildMarker, "1", 1);
    // The filter runs only the child test, which is a plain TEST. A PrivateSuiteHome test would
    // empty and replace the folder this process just wrote.
    const char* arguments[] = {"settings_tests", "--gtest_filter=SettingsRestartChild.*", nullptr};
    // Re-runs this same test program. The child inherits the environment, including the
    // ZENTIVO_HOME set for this test, so it reads the same files.
    execv("/proc/self/exe", const_cast<char* const*>(arguments));
    // Reached only if execv fails; _exit skips the copied test program's exit handlers in the
    // child.
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The child exits 0 only when all its expectations passed.
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the fresh process read different settings (its output is above)";
}

TEST(SettingsRestartChild, ReadsTheSettingsOfTheProcessBefore) {
  // Without the marker this test would compare against files no test wrote.
  if (!std::getenv(kChildMarker)) GTEST_SKIP() << "runs only in the process started by SettingsRestart";
  EXPECT_EQ(loadProfile(), storedProfile());
  EXPECT_EQ(loadCalculatorSettings(), storedCalculator());
  EXPECT_EQ(readFormulas(IniFile::load(calculatorSettingPath())), kFormulas);
  // The state file must match what storedState built, from its block values to its currencies.
  EXPECT_EQ(loadStateFile(stateFilePath()), storedState());
}

}  // namespace
}  // namespace zentivo::settings
