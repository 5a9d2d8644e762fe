// The register's windows in use: Esc in the help windows, where windows open, the start
// box of several shortcuts windows, refusals that say why, the first-day help, and
// dialogs wide enough for their titles and headings.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <fstream>

#include "register/register_ini.h"
#include "register/ui/clerk_logon_dialog.h"
#include "register/ui/example_dialog.h"
#include "register/ui/password_dialog.h"
#include "register/ui/settings_dialog.h"
#include "register/ui/shortcuts_dialog.h"
#include "register/ui/tape_placement.h"
#include "register/ui/tests/register_window_fixture.h"

namespace tolvarin::ui::testing {
namespace {

using zentivo::ui::testing::sendKey;

TEST_F(RegisterWindowTest, EscInAHelpWindowClosesItsListOrItselfNeverTheSale) {
  writeExampleSettings();
  openPad().showWindows();
  for (const char* face : {"2F", "0F", "0F", "2U2"}) click(face);
  const QString sale = pad->tapeWindow()->tapeText();
  CShortcutsDlg* window = pad->openShortcuts();

  window->exampleList()->showPopup();
  QWidget* list = window->exampleList()->view();
  ASSERT_TRUE(list->isVisible());
  // An open list keeps its keys: Return or a digit there is not Total or a digit.
  sendKey(list, Qt::Key_Down);
  sendKey(list, Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(pad->tapeWindow()->tapeText(), sale);
  EXPECT_EQ(pad->tapeWindow()->displayField()->text(), QStringLiteral("2.00"));
  sendKey(list, Qt::Key_Escape);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(pad->tapeWindow()->tapeText(), sale);
  // Return picks an entry and closes the list on its shortcut check; the key itself that
  // comes after is still the list's, not Total.
  window->exampleList()->showPopup();
  QTest::keyClick(list->window()->windowHandle(), Qt::Key_Down);
  QTest::keyClick(list->window()->windowHandle(), Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(pad->tapeWindow()->tapeText(), sale);
  EXPECT_EQ(pad->tapeWindow()->displayField()->text(), QStringLiteral("2.00"));
  for (CExampleDlg* opened : window->findChildren<CExampleDlg*>()) opened->hide();

  window->chooseExample(11);
  CExampleDlg* example = window->exampleWindow(11);
  ASSERT_NE(example, nullptr);
  QTest::keyClick(example->windowHandle(), Qt::Key_Escape);  // as the window system delivers it
  EXPECT_FALSE(example->isVisible());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(pad->tapeWindow()->tapeText(), sale);

  // Other keys typed there still work the register.
  sendKey(window, Qt::Key_Space);
  EXPECT_EQ(pad->tapeWindow()->tapeText(), sale + QStringLiteral(".\r\n"));

  window->exampleValuesButton()->click();
  QPointer<CShortcutsDlg> closing(window);
  sendKey(window, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(!closing || !closing->isVisible());
  EXPECT_EQ(pad->tapeWindow()->tapeText(), sale + QStringLiteral(".\r\n"));
  EXPECT_EQ(pad->engine().settings(), readRegisterFile(settingsFile()).contents.settings) << "own values back";
  EXPECT_EQ(pad->errorSignals(), 0);
  // In the register's own windows Esc is still Clear.
  sendKey(pad->tapeWindow()->tapeField(), Qt::Key_Escape);
  EXPECT_EQ(pad->tapeWindow()->tapeText(), QStringLiteral("\r\n"));
}

TEST_F(RegisterWindowTest, TheStartBoxIsKeptAsLastChangedInAnyShortcutsWindow) {
  writeExampleSettings();
  openPad();
  CShortcutsDlg* first = pad->openShortcuts();
  CShortcutsDlg* second = pad->openShortcuts();
  first->startCheck()->click();
  EXPECT_TRUE(second->startCheck()->isChecked());
  first->close();
  second->close();
  EXPECT_TRUE(pad->showShortcutsAtStart());

  CShortcutsDlg* third = pad->openShortcuts();
  CShortcutsDlg* fourth = pad->openShortcuts();
  EXPECT_TRUE(fourth->startCheck()->isChecked());
  fourth->startCheck()->click();
  fourth->close();
  third->close();
  EXPECT_FALSE(pad->showShortcutsAtStart());
}

TEST_F(RegisterWindowTest, ExampleWindowsOpenBelowTheShortcutsWindowAndOnTheScreen) {
  writeExampleSettings();
  openPad().showWindows();
  CShortcutsDlg* window = pad->openShortcuts();
  const QRect area = window->screen()->availableGeometry();
  EXPECT_GE(window->frameGeometry().top(), area.top()) << "title bar on the screen";
  for (int entry : {9, 11, 31}) {
    window->chooseExample(entry);
    CExampleDlg* example = window->exampleWindow(entry);
    ASSERT_NE(example, nullptr);
    const QRect frame = example->frameGeometry();
    const QRect shortcuts = window->frameGeometry();
    EXPECT_EQ(frame.left(), shortcuts.left()) << entry;
    EXPECT_LE(frame.bottom(), area.bottom()) << entry << ": its last lines and Close on the screen";
    EXPECT_GE(frame.top(), area.top()) << entry;
    // Right below the shortcuts window, moved up only as far as the screen needs.
    EXPECT_EQ(frame.top(), std::min(shortcuts.bottom() + 1, area.bottom() + 1 - frame.height())) << entry;
  }
}

TEST_F(RegisterWindowTest, TheKeyPadSitsDirectlyBelowTheTapeWindowsFrame) {
  writeExampleSettings();
  openPad().showWindows();
  CTapeDlg* tape = pad->tapeWindow();
  for (const QRect& place : {QRect(60, 40, 500, 300), QRect(200, 10, 420, 200)}) {
    tape->setGeometry(place);
    QApplication::processEvents();
    EXPECT_EQ(pad->frameGeometry().top(), tape->frameGeometry().bottom() + 1) << place.x();
    EXPECT_NEAR(pad->frameGeometry().center().x(), tape->frameGeometry().center().x(), 1) << place.x();
  }
}

// Before the window manager has framed a window, its frame is not known: the pad then
// counts on a frame like the tape window's, so its title bar never covers the tape.
TEST(KeyPadPlaceTest, AFrameNotKnownYetIsTakenLikeTheOther) {
  const QRect tape(100, 50, 400, 300);  // inside: x 100..499, y 50..349
  const QSize pad(300, 200);
  struct Case {
    QMargins tapeFrame;
    QMargins padFrame;
    QPoint place;
  };
  const Case cases[] = {
      {QMargins(), QMargins(), QPoint(150, 350)},
      {QMargins(4, 24, 4, 4), QMargins(4, 24, 4, 4), QPoint(150, 378)},
      {QMargins(4, 24, 4, 4), QMargins(), QPoint(150, 378)},
      {QMargins(), QMargins(4, 24, 4, 4), QPoint(150, 378)},
      {QMargins(2, 30, 2, 6), QMargins(1, 20, 1, 1), QPoint(150, 376)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keyPadPlace(tape, c.tapeFrame, c.padFrame, pad), c.place) << c.place.y();
  }
}

// At twice the scale the pad under the tape would leave the screen: it goes beside the
// tape instead, on the right when there is room, else on the left.
TEST(KeyPadPlaceTest, ThePadGoesBesideTheTapeWhenItDoesNotFitBelow) {
  const QRect screen(0, 0, 1600, 1000);
  const QMargins frame(4, 24, 4, 4);
  struct Case {
    const char* name;
    QRect tape;  // inside
    QSize pad;
    QPoint place;
  };
  const Case cases[] = {
      {"fits below", QRect(400, 50, 600, 300), QSize(700, 500), QPoint(350, 378)},
      {"too tall: on the right", QRect(100, 30, 800, 500), QSize(600, 900), QPoint(908, 30)},
      {"too tall, no room on the right: on the left", QRect(900, 30, 600, 500), QSize(600, 900), QPoint(292, 30)},
      {"no room on either side: below after all", QRect(500, 30, 600, 500), QSize(600, 900), QPoint(500, 558)},
  };
  for (const Case& c : cases) EXPECT_EQ(keyPadPlace(c.tape, frame, frame, c.pad, screen), c.place) << c.name;
}

TEST_F(RegisterWindowTest, ARefusedKeySaysWhyInTheStatusArea) {
  openPad();  // a new file: no department is programmed
  for (const char* face : {"1F", "0F", "0F", "1U2"}) click(face);
  EXPECT_EQ(pad->errorSignals(), 1);
  EXPECT_EQ(pad->statusField()->text(), QStringLiteral("Department 1 is not programmed: press Setting (J)"));
  EXPECT_TRUE(pad->statusField()->isVisibleTo(pad.get()));
  click("feedU");
  EXPECT_TRUE(pad->statusField()->text().isEmpty());
}

TEST_F(RegisterWindowTest, TheHelpSaysHowToOpenTheSettingsTheFirstTimeWithoutTheCode) {
  std::filesystem::create_directories(registerIniPath().parent_path());
  std::ofstream(registerIniPath()) << "[Settings]\r\nMasterCode=2468\r\n";
  openPad();
  const QString help = pad->openShortcuts()->firstTimeText()->text();
  EXPECT_TRUE(help.contains(QStringLiteral("master code"))) << help.toStdString();
  EXPECT_TRUE(help.contains(QStringLiteral("Setting (J)"))) << help.toStdString();
  EXPECT_TRUE(help.contains(QStringLiteral("MasterCode"))) << help.toStdString();
  EXPECT_TRUE(help.contains(QString::fromStdString(registerIniPath().string()))) << help.toStdString();
  EXPECT_FALSE(help.contains(QStringLiteral("2468")));
  EXPECT_FALSE(help.contains(QStringLiteral("5807")));
  std::filesystem::remove(registerIniPath());
}

TEST_F(RegisterWindowTest, DialogsAreWideEnoughForTheirTitlesAndHeadings) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  CPasswordDlg password(PasswordGate(4321, 5807));
  CClerkLogonDlg clerk({1111, 2222, 3333, 4444});
  CSettingsDlg settings{RegisterSettings{}};
  for (QDialog* dialog : {static_cast<QDialog*>(&password), static_cast<QDialog*>(&clerk),
                          static_cast<QDialog*>(&settings)}) {
    dialog->show();
    // The title and room for a title bar's icon and three buttons.
    EXPECT_GE(dialog->width(), QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) + 100)
        << dialog->windowTitle().toStdString();
  }
  for (QTableWidget* list : {settings.departmentList(), settings.pluList()}) {
    for (int column = 0; column < list->columnCount(); ++column) {
      EXPECT_GE(list->horizontalHeader()->sectionSize(column), list->horizontalHeader()->sectionSizeHint(column))
          << list->horizontalHeaderItem(column)->text().toStdString() << " in a list " << list->width()
          << " wide, dialog " << settings.width();
    }
  }
}

TEST_F(RegisterWindowTest, AnEmptyPresetPriceIsSavedAsNoneAndShownEmpty) {
  RegisterSettings stored = withExampleValues(RegisterSettings{});
  stored.departmentPreset[0] = 250;
  CSettingsDlg dialog(stored);
  std::optional<RegisterSettings> saved;
  dialog.setSaver([&saved](const RegisterSettings& settings) {
    saved = settings;
    return std::optional<std::string>{};
  });
  emit dialog.departmentList()->cellClicked(0, 0);
  auto* preset = dialog.findChild<QLineEdit*>(QStringLiteral("presetPrice"));
  EXPECT_EQ(preset->text(), QStringLiteral("250"));
  preset->clear();
  emit preset->textEdited(QString());
  dialog.findChild<QPushButton*>(QStringLiteral("enterDepartment"))->click();
  EXPECT_EQ(dialog.departmentList()->item(0, 2)->text(), QString());
  EXPECT_EQ(dialog.departmentList()->item(0, 1)->text(), QStringLiteral("tax1"));
  dialog.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->departmentPreset[0], kNotProgrammed);
}

}  // namespace
}  // namespace tolvarin::ui::testing
