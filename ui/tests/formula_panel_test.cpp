/*
 * Drives the formula panel through the calculator window as a user would, by clicking keys and
 * panel buttons, sending keys and answering modal boxes. Each test starts in a temporary home with
 * a settings file that holds two formulas, and with the scientific pad shown. It then checks the
 * panel's state, the list, the edit box, the engine's display and tape, and the settings file
 * written back.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <fstream>
#include <sstream>

#include "settings/settings_files.h"
#include "ui/calculator_window.h"
#include "ui/formula/formula_panel_widget.h"
#include "ui/keypad/keypad_widget.h"
#include "ui/scientific/scientific_keypad_widget.h"
#include "window_kit/skin/skin_button.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

using scientific::FormulaPanelState;

// The two formulas use the settings file's CRLF form; tests that refuse or cancel compare the file
// to this exact text to prove nothing was written.
constexpr const char* kTwo = "[Settings]\r\nFormulaCount=2\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\nFormula2=sin(a)*b\r\n";

// The settings file is written before the window opens, as a user's file would be.
struct SettingsFile {
  // The folder is created first so the write has somewhere to go; binary mode keeps the CRLF line
  // ends unchanged on every platform.
  explicit SettingsFile(const char* text) {
    std::filesystem::create_directories(settings::calculatorSettingPath().parent_path());
    std::ofstream(settings::calculatorSettingPath(), std::ios::binary) << text;
  }
};

// Reads the file back byte for byte, CRLF included, so tests can search for or compare exact
// lines.
std::string settingsText() {
  std::ifstream in(settings::calculatorSettingPath(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class FormulaPanelTest : public ::testing::Test {
 protected:
  // The register keys and FORMULA are looked up on the scientific pad, so it is shown before each
  // test.
  void SetUp() override { window.pressKey(QStringLiteral("Scientific")); }

  // The scientific pad is searched first, then the basic pad; an operation on neither fails the
  // test, and the ASSERT returns from this helper without clicking.
  void click(const QString& operation) {
    SkinButton* button = window.scientificKeys()->buttonFor(operation);
    if (button == nullptr) button = window.keypad()->buttonFor(operation);
    ASSERT_NE(button, nullptr) << operation.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void clickAll(const QStringList& operations) {
    for (const QString& operation : operations) click(operation);
  }
  // The button must be visible as well as present, because the panel shows its buttons by state:
  // OK is hidden while the list is shown.
  void clickPanelButton(const char* resource) {
    SkinButton* button = panel()->button(QString::fromLatin1(resource));
    ASSERT_NE(button, nullptr) << resource;
    ASSERT_TRUE(button->isVisible()) << resource;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  CFormulaPanel* panel() const { return window.formulaPanel(); }
  QStringList listTexts() const {
    QStringList texts;
    for (int i = 0; i < panel()->list()->count(); ++i) texts << panel()->list()->item(i)->text();
    return texts;
  }
  void doubleClickRow(int row) {
    QListWidget* list = panel()->list();
    QApplication::processEvents();  // the list just appeared: let it lay out its items
    // The item's rect is in viewport coordinates, which is where the clicks are sent.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // An item view takes a double click only after the press that selects the item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }

  testing::ApplicationScope application;
  testing::TemporaryHome home;
  // Members are built in declaration order, so the settings file exists before the window starts
  // and reads the two formulas.
  SettingsFile file{kTwo};
  CCalculatorWindow window{StartSwitches{}};
};

TEST_F(FormulaPanelTest, FormulaKeySwapsTheTapeForTheList) {
  window.bringForward();
  EXPECT_FALSE(panel()->isVisible());
  click(QStringLiteral("FORMULA"));
  EXPECT_EQ(panel()->state(), FormulaPanelState::ListShown);
  EXPECT_TRUE(panel()->isVisible());
  EXPECT_FALSE(window.tapeWindow()->tapeField()->isVisible());
  // The list keeps the file's order and selects the first row.
  EXPECT_EQ(listTexts(), (QStringList{"x^2+y", "sin(a)*b"}));
  EXPECT_EQ(panel()->list()->currentRow(), 0);
  for (const char* shown : {"FORMULA_ADD", "FORMULA_DEL", "FORMULA_EDIT", "FORMULA_CANCEL"})
    EXPECT_TRUE(panel()->button(QString::fromLatin1(shown))->isVisible()) << shown;
  EXPECT_FALSE(panel()->button(QStringLiteral("FORMULA_OK"))->isVisible());
  EXPECT_FALSE(panel()->editBox()->isVisible());
  // Keys with a capture text do nothing while the list is shown.
  clickAll({"7", "SQRT"});
  // The display stays at the engine's cleared value, so neither key reached the engine.
  EXPECT_EQ(window.engine().display(), "0.");
  clickPanelButton("FORMULA_CANCEL");
  EXPECT_EQ(panel()->state(), FormulaPanelState::Hidden);
  EXPECT_TRUE(window.tapeWindow()->tapeField()->isVisible());
}

TEST_F(FormulaPanelTest, KeysOfBothKeypadsTypeIntoTheEditBoxAndEnterStores) {
  window.bringForward();
  click(QStringLiteral("FORMULA"));
  clickPanelButton("FORMULA_ADD");
  EXPECT_EQ(panel()->state(), FormulaPanelState::Adding);
  EXPECT_TRUE(panel()->editBox()->isVisible());
  EXPECT_FALSE(panel()->button(QStringLiteral("FORMULA_ADD"))->isVisible());
  clickAll({"SQRT", "ADD", "X", "MUL", "2"});
  // SQRT inserts sqrt(x), ADD inserts +, X inserts x, MUL inserts * and 2 inserts itself, so the
  // five clicks read sqrt(x)+x*2 with the caret at the end.
  EXPECT_EQ(panel()->editBox()->text(), QStringLiteral("sqrt(x)+x*2"));
  EXPECT_EQ(panel()->editBox()->cursorPosition(), panel()->editBox()->text().size());
  EXPECT_EQ(window.engine().display(), "0.");
  testing::sendKey(panel()->editBox(), Qt::Key_Return);
  EXPECT_EQ(panel()->state(), FormulaPanelState::ListShown);
  EXPECT_EQ(listTexts(), (QStringList{"x^2+y", "sin(a)*b", "sqrt(x)+x*2"}));
  // The new formula is appended as Formula3 and the count is written as 3, each line ending in
  // CRLF.
  EXPECT_NE(settingsText().find("Formula3=sqrt(x)+x*2\r\n"), std::string::npos);
  EXPECT_NE(settingsText().find("FormulaCount=3\r\n"), std::string::npos);
}

TEST_F(FormulaPanelTest, TypingGoesIntoTheEditBoxAsTyped) {
  window.bringForward();
  click(QStringLiteral("FORMULA"));
  clickPanelButton("FORMULA_EDIT");
  EXPECT_EQ(panel()->editBox()->text(), QStringLiteral("x^2+y"));
  panel()->editBox()->setFocus();
  // With the focus in the box, * and x arrive as typed text, not as the multiply or X keys, and
  // the engine sees neither.
  QTest::keyClicks(panel()->editBox(), QStringLiteral("*x"));
  EXPECT_EQ(panel()->editBox()->text(), QStringLiteral("x^2+y*x"));
  EXPECT_EQ(window.engine().display(), "0.");
  clickPanelButton("FORMULA_OK");
  EXPECT_EQ(listTexts(), (QStringList{"x^2+y*x", "sin(a)*b"}));
}

TEST_F(FormulaPanelTest, ARefusedFormulaIsReportedAndNotStored) {
  window.bringForward();
  click(QStringLiteral("FORMULA"));
  clickPanelButton("FORMULA_ADD");
  clickAll({"0", "X^Y", "0"});
  // X^Y types x^y, so the clicks 0, X^Y, 0 read 0x^y0; the box is then set straight to 0^0.
  EXPECT_EQ(panel()->editBox()->text(), QStringLiteral("0x^y0"));
  panel()->editBox()->setText(QStringLiteral("0^0"));
  QString message;
  // The box is read and accepted inside the handler, because it would block the test until it
  // closes.
  testing::whenModalOpens([&message](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    message = box->text();
    box->accept();
  });
  clickPanelButton("FORMULA_OK");
  // The message gives the value and the substitution. The formula is not stored: the list comes
  // back and the file still equals kTwo.
  EXPECT_EQ(message, QStringLiteral("1 ; Warning: 0^0 replaced by 1"));
  EXPECT_EQ(panel()->state(), FormulaPanelState::ListShown);
  EXPECT_EQ(settingsText(), kTwo);
}

TEST_F(FormulaPanelTest, DoubleClickRunsOnTheRegisters) {
  window.bringForward();
  clickAll({"3", "X", "1", "Y"});
  click(QStringLiteral("FORMULA"));
  doubleClickRow(0);
  EXPECT_EQ(panel()->state(), FormulaPanelState::Hidden);
  EXPECT_TRUE(window.tapeWindow()->tapeField()->isVisible());
  // With X = 3 and Y = 1, the first formula x^2+y gives 3^2+1 = 10, and the tape's last line shows
  // the registers' values put into it.
  EXPECT_EQ(window.engine().display(), "10");
  EXPECT_TRUE(window.tapeWindow()->tapeFieldText().endsWith(QStringLiteral("\n3^2+1=10")))
      << window.tapeWindow()->tapeFieldText().toStdString();
}

TEST_F(FormulaPanelTest, DeleteAsksFirst) {
  window.bringForward();
  click(QStringLiteral("FORMULA"));
  QString question;
  testing::whenModalOpens([&question](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    question = box->text();
    // Cancel leaves both formulas in the list and in the file.
    box->button(QMessageBox::Cancel)->click();
  });
  clickPanelButton("FORMULA_DEL");
  // The question quotes the selected row, which is the first formula.
  EXPECT_EQ(question, QStringLiteral("Delelte this formula( x^2+y )"));
  EXPECT_EQ(listTexts().size(), 2);

  testing::whenModalOpens([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); });
  clickPanelButton("FORMULA_DEL");
  EXPECT_EQ(listTexts(), (QStringList{"sin(a)*b"}));
  // The count drops to 1 and sin(a)*b moves up to Formula1; the old Formula2 line stays in the
  // file.
  EXPECT_EQ(settingsText(),
            "[Settings]\r\nFormulaCount=1\r\n[FormulaSetting]\r\nFormula1=sin(a)*b\r\nFormula2=sin(a)*b\r\n");
}

TEST_F(FormulaPanelTest, EscapeClosesTheEditBoxThenTheList) {
  window.bringForward();
  click(QStringLiteral("FORMULA"));
  clickPanelButton("FORMULA_ADD");
  // The first Escape, sent to the window, leaves adding for the list; the second hides the panel,
  // and nothing is saved.
  testing::sendKey(&window, Qt::Key_Escape);
  EXPECT_EQ(panel()->state(), FormulaPanelState::ListShown);
  testing::sendKey(&window, Qt::Key_Escape);
  EXPECT_EQ(panel()->state(), FormulaPanelState::Hidden);
  EXPECT_EQ(settingsText(), kTwo);
}

TEST_F(FormulaPanelTest, EditingKeysEditTheFormulaAndDoNothingElse) {
  window.bringForward();
  click(QStringLiteral("FORMULA"));
  clickPanelButton("FORMULA_EDIT");
  QLineEdit* box = panel()->editBox();
  box->setFocus();
  // Settings and tape are taken now so the checks at the end can show that the Ctrl shortcuts
  // below edited only the box.
  const core::EngineSettings before = window.engine().settings();
  const std::string tapeBefore = window.engine().tape().text();

  testing::sendKey(box, Qt::Key_A, Qt::ControlModifier);  // not floating decimals
  EXPECT_EQ(box->selectedText(), QStringLiteral("x^2+y"));
  testing::sendKey(box, Qt::Key_X, Qt::ControlModifier);  // not TAX
  EXPECT_EQ(box->text(), QString());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x^2+y"));
  // The cut left the box empty, so two pastes give the formula twice.
  testing::sendKey(box, Qt::Key_V, Qt::ControlModifier);  // not voice off
  testing::sendKey(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QStringLiteral("x^2+yx^2+y"));
  testing::sendKey(box, Qt::Key_Home);
  testing::sendKey(box, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(box->selectedText(), box->text());
  // Ctrl+Z undoes only the last paste, leaving one copy.
  testing::sendKey(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QStringLiteral("x^2+y"));

  EXPECT_EQ(window.engine().settings().precisionCode, before.precisionCode);
  EXPECT_EQ(window.engine().settings().readback, before.readback);
  EXPECT_EQ(window.engine().tape().text(), tapeBefore);
  EXPECT_EQ(window.engine().display(), "0.");
}

}  // namespace
}  // namespace zentivo::ui
