/*
 * Drives the password, settings and clerk logon dialogs the way a user would. Each modal is
 * answered from a handler registered with whenModalOpens before the call that opens it. The
 * password tests check the refusal messages and the dialog result. The PLU test follows an edit
 * from the settings model through Save into the engine, into the file as printed by the settings
 * show command, and into a sale on the pad. The other tests check how stored values are shown,
 * that a non-number is refused without saving, and that a clerk logon reaches the sale and the
 * tape.
 */
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <sstream>

#include "register/cli/commands.h"
#include "register/ui/clerk_logon_dialog.h"
#include "register/ui/password_dialog.h"
#include "register/ui/settings_dialog.h"
#include "register/ui/tests/register_window_fixture.h"

namespace tolvarin::ui::testing {
namespace {

using zentivo::ui::testing::whenModalOpens;

// Answers the message box that opens over `dialog` with OK, keeping its text.
void answerMessage(QString* text) {
  // Reads the text of Qt's message box through its label object and accepts the box. Must be
  // called before the call that opens it.
  whenModalOpens([text](QWidget* box) {
    *text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
    static_cast<QDialog*>(box)->accept();
  });
}

template <typename Dialog>
Dialog* as(QWidget* widget) {
  auto* dialog = qobject_cast<Dialog*>(widget);
  // EXPECT rather than ASSERT, so a value can be returned: on a wrong type the test is marked
  // failed and null comes back.
  EXPECT_NE(dialog, nullptr);
  return dialog;
}

TEST_F(RegisterWindowTest, PasswordDialogOpensEmptyAndKeepsAWrongPasswordOut) {
  CPasswordDlg dialog(PasswordGate(4321, 5807));
  EXPECT_TRUE(dialog.field()->text().isEmpty());
  dialog.field()->setText(QStringLiteral("1234"));
  QString message;
  answerMessage(&message);
  // A well-formed but wrong password shows the box and leaves the dialog unaccepted (result 0).
  dialog.accept();
  EXPECT_EQ(message, QStringLiteral("The password is not correct"));
  EXPECT_EQ(dialog.result(), 0);
  // Two digits fall outside the 1000–9999 range, which gives a different message.
  dialog.field()->setText(QStringLiteral("12"));
  answerMessage(&message);
  dialog.accept();
  EXPECT_EQ(message, QStringLiteral("Please enter an integer between 1000 and 9999."));
  dialog.field()->setText(QStringLiteral("4321"));
  // The manager password set in the gate is accepted without any box.
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(RegisterWindowTest, ProgrammingAPluBehindThePasswordReachesTheFileAndTheEngine) {
  writeExampleSettings();
  openPad();
  whenModalOpens([](QWidget* modal) {
    auto* password = as<CPasswordDlg>(modal);
    password->field()->setText(QStringLiteral("5807"));
    whenModalOpens([](QWidget* next) {
      auto* settings = as<CSettingsDlg>(next);
      SettingsDialogModel& model = settings->model();
      model.pluNumberField = "7";
      model.pluPriceField = "325";
      model.pluDepartmentChoice = 1;
      ASSERT_FALSE(model.enterPlu());
      // Field 1 is saved as tax_rate_2.
      model.taxRateFields[1] = "100";
      // Pushes the model into the widgets so the PLU table reflects the entered PLU.
      settings->showModel();
      EXPECT_EQ(settings->pluList()->item(6, 1)->text(), QStringLiteral("3.25"));
      EXPECT_EQ(settings->pluList()->item(6, 2)->text(), QStringLiteral("Fix"));
      settings->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    });
    password->accept();
  });
  pad->openSettings();

  EXPECT_EQ(pad->engine().settings().plu[7], (PluEntry{2, 0, 325}));
  std::ostringstream out;
  std::ostringstream err;
  const std::string path = settingsFile().string();
  ASSERT_EQ(cli::runSettingsCommand({"show", "--settings", path}, out, err), cli::kSuccess) << err.str();
  EXPECT_NE(out.str().find("plu_7_price=325\n"), std::string::npos);
  EXPECT_NE(out.str().find("plu_7_department=2\n"), std::string::npos);
  EXPECT_NE(out.str().find("tax_rate_2=100\n"), std::string::npos);
  // Saving rewrites the settings in place: the file stays exactly settings plus one totals block.
  EXPECT_EQ(std::filesystem::file_size(settingsFile()), kTotalsOffset + kTotalsBlockSize);

  // The new PLU sells at once.
  for (const char* face : {"7F", "pluU"}) click(face);
  // The tape's spaces are removed by tapeWords, so the sold PLU reads as one word.
  EXPECT_TRUE(tapeWords().contains(QStringLiteral("073.25.")));
}

TEST_F(RegisterWindowTest, SettingsDialogShowsTheFileAndRefusesFieldsThatAreNotNumbers) {
  RegisterSettings stored = withExampleValues(RegisterSettings{});
  // An operate mode outside the known ones is shown as receipt mode.
  stored.operateMode = 7;  // unknown: shown as receipts
  stored.departmentPreset[0] = 250;
  CSettingsDlg dialog(stored);
  EXPECT_EQ(dialog.operateModes()->checkedId(), kReceiptMode);
  EXPECT_EQ(dialog.departmentList()->item(0, 1)->text(), QStringLiteral("tax1"));
  EXPECT_EQ(dialog.departmentList()->item(0, 2)->text(), QStringLiteral("2.50"));
  EXPECT_EQ(dialog.pluList()->item(0, 1)->text(), QStringLiteral("1.50"));

  bool saved = false;
  // The saver is replaced by one that only records the call, so the test can see whether saving
  // was tried.
  dialog.setSaver([&saved](const RegisterSettings&) {
    saved = true;
    return std::optional<std::string>{};
  });
  auto* discount = dialog.findChild<QLineEdit*>(QStringLiteral("discountRate"));
  discount->setText(QStringLiteral("5%"));
  // setText does not emit textEdited, so the signal is emitted by hand to reach the dialog's
  // model.
  emit discount->textEdited(discount->text());
  QString message;
  answerMessage(&message);
  // "5%" is refused with a message, and neither the saver nor the accept runs.
  dialog.accept();
  EXPECT_EQ(message, QStringLiteral("Please enter an integer."));
  EXPECT_FALSE(saved);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(RegisterWindowTest, ClerkLogonPrintsTheClerk) {
  writeExampleSettings();
  openPad();
  whenModalOpens([](QWidget* modal) {
    auto* logon = as<CClerkLogonDlg>(modal);
    // Button id 3 chooses clerk 3, and 3333 is the third password written by the fixture.
    logon->clerks()->button(3)->click();
    logon->field()->setText(QStringLiteral("3333"));
    logon->accept();
  });
  click("ClerkU");
  EXPECT_EQ(pad->engine().sale().clerk, 3);
  EXPECT_EQ(tapeWords().back(), QStringLiteral("(3)."));
}

}  // namespace
}  // namespace tolvarin::ui::testing
