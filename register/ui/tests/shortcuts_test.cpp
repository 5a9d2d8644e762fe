/*
 * Tests the register pad's shortcuts help window: each Help press adds another window to the pad's
 * list, the example list has a prompt entry and a default button, choosing an entry twice reuses
 * one example window, and example values replace the engine's settings only while the window is
 * open and never reach the settings file.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "register/ui/example_dialog.h"
#include "register/ui/shortcuts_dialog.h"
#include "register/ui/tests/register_window_fixture.h"

namespace tolvarin::ui::testing {
namespace {

// Two presses must give two separate windows rather than one reused window. Entry 0 of the 32 is
// the prompt, and entry 31 is the last example.
TEST_F(RegisterWindowTest, EachHelpPressOpensANewShortcutsWindow) {
  writeExampleSettings();
  openPad();
  click("HELPU");
  click("HELPU");
  ASSERT_EQ(pad->shortcutsWindows().size(), 2u);
  CShortcutsDlg* window = pad->shortcutsWindows().front();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ShortCuts"));
  ASSERT_EQ(window->exampleList()->count(), 32);
  EXPECT_EQ(window->exampleList()->itemText(0), QStringLiteral("Click arrow to choose an example..."));
  EXPECT_EQ(window->exampleList()->itemText(31), QStringLiteral("Print Management Report"));
  EXPECT_TRUE(window->ownValuesButton()->isChecked());
}

// Entry 0 is the prompt and opens no window. Entry 11 creates a window, and choosing it again
// after hiding it shows the same object again rather than a new one.
TEST_F(RegisterWindowTest, ChoosingAnExampleTwiceShowsTheSameWindow) {
  writeExampleSettings();
  openPad();
  CShortcutsDlg* window = pad->openShortcuts();
  window->chooseExample(0);
  EXPECT_EQ(window->exampleWindow(0), nullptr);
  window->chooseExample(11);
  CExampleDlg* example = window->exampleWindow(11);
  ASSERT_NE(example, nullptr);
  EXPECT_EQ(example->windowTitle(), QStringLiteral("Registering a Single Item Sale and Tendering Change..."));
  EXPECT_EQ(example->findChild<QLabel*>(QStringLiteral("step1"))->text(), QStringLiteral("1. [100] + [DEPARTMENT 1]"));
  EXPECT_TRUE(example->findChild<QLabel*>(QStringLiteral("sampleTape"))->text().contains(QStringLiteral("3.94")));
  example->hide();
  window->chooseExample(11);
  EXPECT_EQ(window->exampleWindow(11), example);
  EXPECT_TRUE(example->isVisible());
}

TEST_F(RegisterWindowTest, ExampleValuesLastUntilTheWindowCloses) {
  RegisterSettings own;
  own.operateMode = kJournalMode;
  own.taxRates = {725, 0, 0, 0};
  own.departmentStatus = {0, 1, 0, 0, 0, 0, 0, 0};
  own.discountRate = 1000;
  // The test continues only when writeSettingsFile returns a false value, so a false result here
  // means the write of the own settings succeeded.
  ASSERT_FALSE(writeSettingsFile(settingsFile(), own, TotalsRecord{}));
  openPad();
  CShortcutsDlg* window = pad->openShortcuts();
  window->exampleValuesButton()->click();
  EXPECT_EQ(pad->engine().settings(), withExampleValues(own));
  window->startCheck()->setChecked(true);
  window->chooseExample(11);
  // A guarded pointer is used because closing the shortcuts window may delete its example windows.
  // The check below accepts either a deleted window or a hidden one.
  QPointer<CExampleDlg> example = window->exampleWindow(11);
  window->close();
  EXPECT_EQ(pad->engine().settings(), own);
  EXPECT_TRUE(pad->showShortcutsAtStart());
  EXPECT_TRUE(!example || !example->isVisible());
  // The example values never reach the file.
  pad->close();
  // The start box ticked above is saved as showShortcuts, while the saved settings are still the
  // own ones, not withExampleValues(own).
  const LoadedRegisterFile saved = readRegisterFile(settingsFile());
  EXPECT_EQ(saved.contents.settings, own);
  EXPECT_TRUE(saved.contents.showShortcuts);
}

}  // namespace
}  // namespace tolvarin::ui::testing
