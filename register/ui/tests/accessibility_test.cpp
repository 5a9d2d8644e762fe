// What assistive tools read of the register: key names in words, masked passwords, a
// name for every control, the reason of a refused key, and Tab leaving the tables.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTableWidget>

#include "register/ui/password_dialog.h"
#include "register/ui/settings_dialog.h"
#include "register/ui/tests/register_window_fixture.h"
#include "testing/unnamed_controls.h"
#include "window_kit/skin/skin_button.h"

namespace tolvarin::ui::testing {
namespace {

QString accessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// Department keys and digit keys both show "1"..."8"; they are told apart by name.
TEST_F(RegisterWindowTest, KeysAreNamedInWordsAndApartFromTheDigits) {
  CRegisterDlg& window = openPad();
  struct NamedKey {
    const char* face;
    const char* name;
  };
  for (const NamedKey& key : {NamedKey{"1U2", "Department 1"}, NamedKey{"8U2", "Department 8"}, NamedKey{"1F", "1"},
                              NamedKey{"STU", "Subtotal"}, NamedKey{"disU", "Discount percent"},
                              NamedKey{"TotalU", "Total, cash"}}) {
    EXPECT_EQ(accessibleName(window.button(key.face)).toStdString(), key.name) << key.face;
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.button("STU"))->text(QAccessible::Description), "Shortcut: .");
  EXPECT_EQ(zentivo::test_support::unnamedControls(&window).join(", ").toStdString(), "");
}

// The reason of a refused key is the status's name, which a screen reader reads.
TEST_F(RegisterWindowTest, ARefusedKeysReasonIsReadAsTheStatus) {
  CRegisterDlg& window = openPad();
  for (const char* face : {"1F", "0F", "0F", "1U2"}) click(face);
  EXPECT_EQ(accessibleName(window.statusField()), "Department 1 is not programmed: press Setting (J)");
  click("feedU");
  EXPECT_EQ(accessibleName(window.statusField()), "Status");
}

TEST_F(RegisterWindowTest, SettingsDialogNamesEveryControlAndMasksThePasswords) {
  CSettingsDlg dialog(RegisterSettings{});
  EXPECT_EQ(zentivo::test_support::unnamedControls(&dialog).join(", ").toStdString(), "");
  for (const char* name : {"clerk1Password", "clerk4Password", "managerPassword"}) {
    auto* field = dialog.findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->echoMode(), QLineEdit::Password) << name;
  }
  EXPECT_EQ(accessibleName(dialog.findChild<QLineEdit*>(QStringLiteral("pluNumber"))), "PLU number");
  // Tab leaves a table for the next control; the arrows stay inside it.
  EXPECT_FALSE(dialog.departmentList()->tabKeyNavigation());
  EXPECT_FALSE(dialog.pluList()->tabKeyNavigation());
}

TEST_F(RegisterWindowTest, PasswordPromptNamesItsField) {
  CPasswordDlg dialog(PasswordGate(4321, 5807));
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("passwordField"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(accessibleName(field), "Please enter your password:");
  EXPECT_EQ(zentivo::test_support::unnamedControls(&dialog).join(", ").toStdString(), "");
}

// A tape window narrowed beside the pad (large scale) shows the clock under the date
// instead of over it.
TEST_F(RegisterWindowTest, ANarrowTapeWindowPutsTheClockUnderTheDate) {
  CRegisterDlg& window = openPad();
  window.showWindows();
  QWidget* tape = window.tapeWindow();
  auto* date = tape->findChild<QLabel*>(QStringLiteral("dateField"));
  auto* clock = tape->findChild<QLabel*>(QStringLiteral("timeField"));
  ASSERT_NE(date, nullptr);
  ASSERT_NE(clock, nullptr);
  const auto layOut = [tape](int width) {
    tape->resize(width, 400);
    tape->layout()->activate();
  };
  layOut(700);
  EXPECT_EQ(clock->y(), date->y());
  EXPECT_GT(clock->x(), date->geometry().right());
  layOut(tape->minimumWidth());
  EXPECT_GT(clock->y(), date->geometry().bottom()) << "the clock overlaps the date";
}

}  // namespace
}  // namespace tolvarin::ui::testing
