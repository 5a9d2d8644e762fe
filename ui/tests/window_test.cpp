/*
 * Drives one calculator window through its keypad buttons and keyboard keys, and checks that the
 * engine, the display field and the tape window agree. Each test gets a new fixture that holds an
 * application scope, a temporary home and the window. Helpers click buttons by operation name,
 * send keys, and read the engine's display and tape. Parameterized suites pair a run of operations
 * or keys with the display it must end on. Other tests cover the Delete count, tape focus,
 * printing, the clipboard, modal messages, options and tape placement. Modal dialogs are answered
 * by callbacks that are registered with whenModalOpens before the action that opens them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QAbstractButton>
#include <QClipboard>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTemporaryDir>
#include <QTextEdit>

#include "core/calculator_texts.h"
#include "ui/calculator_window.h"
#include "ui/keypad/display_field.h"
#include "ui/keypad/keypad_widget.h"
#include "window_kit/skin/skin_button.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"
#include "window_kit/print_with_dialog.h"
#include "testing/case_name.h"

namespace zentivo::ui {
namespace {

// Members are built in the order they are declared, so the application scope and the temporary
// home exist before the window is constructed. The window is also destroyed before them.
class WindowTest : public ::testing::Test {
 protected:
  // The ASSERT_NE stops only this helper, not the test that calls it, so a missing button is
  // reported and the later steps still run.
  void click(const QString& operation) {
    SkinButton* button = window.keypad()->buttonFor(operation);
    ASSERT_NE(button, nullptr) << operation.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Keys go to the window itself, so the window's own key handling chooses what they do.
  void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { testing::sendKey(&window, key, modifiers); }
  // These readers ask the engine, not the widgets, so tests can compare the widgets against the
  // engine's state.
  std::string display() const { return window.engine().display(); }
  std::string tape() const { return window.engine().tape().text(); }

  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
};

// operations are names passed to buttonFor, in click order. display is the engine's display after
// the last click.
struct Sequence {
  const char* name;
  QStringList operations;
  const char* display;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Sequence& c, std::ostream* out) { *out << c.name; }

// Every Sequence gets a new fixture, so no case sees state left by another.
class ButtonsReachEngine : public WindowTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(ButtonsReachEngine, ClicksComputeTheSameAsTheEngine) {
  for (const QString& operation : GetParam().operations) click(operation);
  EXPECT_EQ(display(), GetParam().display) << GetParam().name;
  // The display widget must show exactly the engine's display string.
  EXPECT_EQ(window.display()->text().toStdString(), display());
  // The tape field mirrors the engine's tape (LF line ends in the field).
  EXPECT_EQ(window.tapeWindow()->tapeFieldText(), QString::fromStdString(tape()).remove(QLatin1Char('\r')));
}

// Worked traces: "add" types 1 and 2 to make 12, then ADD 3 EQU gives 15. "percent" gives 5% of
// 200, which is 10. "memory minus" puts 7 in memory, then 2 MS leaves 5 there, and MR + 0 = shows
// 5. In "cost from sell and margin", a selling price of 1.25 with a 20 margin gives a cost of 1.
INSTANTIATE_TEST_SUITE_P(
    Keypad, ButtonsReachEngine,
    ::testing::Values(Sequence{"add", {"1", "2", "ADD", "3", "EQU"}, "15"},
                      Sequence{"subtract", {"9", "SUB", "4", "EQU"}, "5"},
                      Sequence{"multiply", {"6", "MUL", "7", "EQU"}, "42"},
                      Sequence{"divide", {"8", "DIV", "2", "EQU"}, "4"},
                      Sequence{"point", {"1", "DECIMAL", "5", "ADD", "1", "EQU"}, "2.5"},
                      Sequence{"percent", {"2", "0", "0", "MUL", "5", "PERC"}, "10"},
                      Sequence{"sign", {"5", "POSNEG", "ADD", "2", "EQU"}, "-3"},
                      Sequence{"clear entry", {"5", "ADD", "9", "CE", "1", "EQU"}, "6"},
                      Sequence{"clear all", {"5", "ADD", "9", "C", "2", "ADD", "2", "EQU"}, "4"},
                      Sequence{"memory", {"7", "M+", "C", "MR", "ADD", "1", "EQU"}, "8"},
                      Sequence{"memory minus", {"7", "M+", "C", "2", "MS", "C", "MR", "ADD", "0", "EQU"}, "5"},
                      Sequence{"cost from sell and margin", {"1", "DECIMAL", "2", "5", "SELL1", "2", "0", "MAR1"}, "1"},
                      Sequence{"price from cost and margin", {"1", "COST2", "2", "0", "MAR2"}, "1.25"},
                      Sequence{"margin from cost and sell", {"1", "COST3", "1", "DECIMAL", "2", "5", "SELL2"}, "20"},
                      Sequence{"tape cleared", {"4", "ADD", "CLEARTAPE"}, "0."}),
    [](const ::testing::TestParamInfo<Sequence>& testCase) { return zentivo::test_names::caseName(testCase.param.name); });

// keys holds key and modifier pairs, sent in order through type().
struct TypedCase {
  const char* name;
  std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
  const char* display;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class KeysReachEngine : public WindowTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(KeysReachEngine, TypingComputes) {
  for (const auto& [key, modifiers] : GetParam().keys) type(key, modifiers);
  EXPECT_EQ(display(), GetParam().display) << GetParam().name;
}

// A short name for the no-modifier case, to keep the rows below readable.
const Qt::KeyboardModifiers kNo = Qt::NoModifier;
// "F12 types two zeros" turns 3 into "300.". "backspace" drops the 2 from 12 and leaves "1.".
// Plain keys, Shift+plus and keypad keys all reach the same engine operations.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeysReachEngine,
    ::testing::Values(
        TypedCase{"shift and = adds, = totals",
                  {{Qt::Key_1, kNo}, {Qt::Key_0, kNo}, {Qt::Key_Plus, Qt::ShiftModifier}, {Qt::Key_5, kNo},
                   {Qt::Key_Equal, kNo}},
                  "15"},
        TypedCase{"keypad operators",
                  {{Qt::Key_6, Qt::KeypadModifier}, {Qt::Key_Asterisk, Qt::KeypadModifier},
                   {Qt::Key_4, Qt::KeypadModifier}, {Qt::Key_Enter, Qt::KeypadModifier}},
                  "24"},
        TypedCase{"F12 types two zeros", {{Qt::Key_3, kNo}, {Qt::Key_F12, kNo}}, "300."},
        TypedCase{"backspace", {{Qt::Key_1, kNo}, {Qt::Key_2, kNo}, {Qt::Key_Backspace, kNo}}, "1."},
        TypedCase{"escape clears", {{Qt::Key_1, kNo}, {Qt::Key_2, kNo}, {Qt::Key_Escape, kNo}}, "0."},
        TypedCase{"slash divides", {{Qt::Key_9, kNo}, {Qt::Key_Slash, kNo}, {Qt::Key_3, kNo}, {Qt::Key_Return, kNo}},
                  "3"}),
    [](const ::testing::TestParamInfo<TypedCase>& testCase) { return zentivo::test_names::caseName(testCase.param.name); });

// Repeated Delete presses escalate. The first acts as CE: entry 7 is cleared and the accumulator
// keeps 5. The second acts as C: the accumulator becomes 0 but the tape stays. The third empties
// both the engine tape and the tape field.
TEST_F(WindowTest, DeleteCountsToClearTheTape) {
  type(Qt::Key_5);
  type(Qt::Key_Plus, Qt::ShiftModifier);
  type(Qt::Key_7);
  ASSERT_FALSE(tape().empty());
  type(Qt::Key_Delete);  // CE
  EXPECT_EQ(display(), "0.");
  EXPECT_DOUBLE_EQ(window.engine().accumulator(), 5);
  type(Qt::Key_Delete);  // C
  EXPECT_DOUBLE_EQ(window.engine().accumulator(), 0);
  EXPECT_FALSE(tape().empty());
  type(Qt::Key_Delete);  // the tape
  EXPECT_TRUE(tape().empty());
  EXPECT_TRUE(window.tapeWindow()->tapeFieldText().isEmpty());
}

// The digit 3 between the presses resets the count, so the second Delete clears only the entry
// again and the accumulator keeps 5.
TEST_F(WindowTest, AnotherKeyRestartsTheDeleteCount) {
  type(Qt::Key_5);
  type(Qt::Key_Plus, Qt::ShiftModifier);
  type(Qt::Key_Delete);
  type(Qt::Key_3);
  type(Qt::Key_Delete);  // CE again, not C
  EXPECT_DOUBLE_EQ(window.engine().accumulator(), 5);
  EXPECT_FALSE(tape().empty());
}

// Ctrl+Delete sets the memory (9 here) and the accumulator back to 0 in one step.
TEST_F(WindowTest, CtrlDeleteClearsTapeAndMemory) {
  click("9");
  click("M+");
  click("ADD");
  type(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window.engine().memory(), 0);
  EXPECT_DOUBLE_EQ(window.engine().accumulator(), 0);
}

// Ctrl+T moves typing into the tape field. The 7 goes straight into the field as text and leaves
// the display at "4.". A second Ctrl+T returns typing to the keypad, so 2 extends 4 to "42.".
TEST_F(WindowTest, TapeFocusSendsTypingToTheTape) {
  type(Qt::Key_4);
  type(Qt::Key_T, Qt::ControlModifier);
  QTest::keyClick(window.tapeWindow()->tapeField(), Qt::Key_7);  // a description, not a digit
  EXPECT_EQ(display(), "4.");
  type(Qt::Key_T, Qt::ControlModifier);
  type(Qt::Key_2);
  EXPECT_EQ(display(), "42.");
}

// Precision is set to 3 first, so a Ctrl+A that wrongly reached the engine would show up as
// precisionCode 0 (see FloatingDecimalsShortcut). The readback value is saved so that a Ctrl+V
// acting as voice off would also show.
TEST_F(WindowTest, NoteModeKeepsTheEditingKeysForTheTape) {
  // The lambda is run at once and returns an edited copy of the current options.
  window.applyOptions([&] {
    CalculatorOptions options = window.currentOptions();
    options.decimalPrecision = 3;
    return options;
  }());
  click("4");
  click("ADD");
  type(Qt::Key_T, Qt::ControlModifier);
  QTextEdit* field = window.tapeWindow()->tapeField();
  QGuiApplication::clipboard()->setText(QStringLiteral("rent"));
  const std::string tapeBefore = tape();
  const bool readbackBefore = window.engine().settings().readback;
  // Keys go to the field directly. Ctrl+End puts the cursor at the end, so the pasted text is
  // appended.
  testing::sendKey(field, Qt::Key_End, Qt::ControlModifier);
  testing::sendKey(field, Qt::Key_V, Qt::ControlModifier);  // pastes, not voice off
  EXPECT_TRUE(window.tapeWindow()->tapeFieldText().endsWith(QStringLiteral("rent")))
      << window.tapeWindow()->tapeFieldText().toStdString();
  testing::sendKey(field, Qt::Key_A, Qt::ControlModifier);  // selects, not floating decimals
  EXPECT_EQ(field->textCursor().selectedText().size(), field->toPlainText().size());
  testing::sendKey(field, Qt::Key_C, Qt::ControlModifier);  // copies the selection, not the display
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("rent")));
  EXPECT_EQ(window.engine().settings().precisionCode, 3);
  EXPECT_EQ(window.engine().settings().readback, readbackBefore);
  // Editing the field leaves the engine's tape unchanged.
  EXPECT_EQ(tape(), tapeBefore);
  // The window's own shortcuts still act from the tape.
  type(Qt::Key_T, Qt::ControlModifier);
  type(Qt::Key_2);
  // After ADD the next digit starts a new entry, so the display is "2.", not "42.".
  EXPECT_EQ(display(), "2.");
}

// Runs without the window fixture. A file inside an existing folder counts as a target. The folder
// path does not count, with or without a trailing slash. An empty name counts only when the system
// lists at least one printer.
TEST(PrintTarget, AChosenFileCountsButAFolderDoesNot) {
  testing::testApplication();
  QTemporaryDir folder;
  struct Case {
    QString file;
    bool target;
  };
  const bool printers = !QPrinterInfo::availablePrinters().isEmpty();
  const Case cases[] = {
      {folder.filePath(QStringLiteral("tape.pdf")), true},
      {folder.path() + QLatin1Char('/'), false},  // what the dialog offers with no printer
      {folder.path(), false},
      {QString(), printers},
  };
  for (const Case& c : cases) {
    // A new QPrinter for each case, so no output name carries over.
    QPrinter printer;
    printer.setOutputFileName(c.file);
    EXPECT_EQ(hasPrintTarget(printer), c.target) << c.file.toStdString();
  }
}

// Skipped when a printer exists, because the message checked here appears only without one.
TEST_F(WindowTest, PrintWithNoPrinterSaysSo) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is set up here";
  click("4");
  click("ADD");
  QString said;
  QString fileName = QStringLiteral("(not asked)");
  // The outer callback records the print dialog's file name for the failure output. It registers
  // the callback for the message box before accept(), so that callback is ready when the box
  // opens.
  testing::whenModalOpens([&said, &fileName](QWidget* dialog) {
    // The print dialog, left as it opens: no printer and no file chosen.
    if (auto* print = qobject_cast<QPrintDialog*>(dialog)) fileName = print->printer()->outputFileName();
    testing::whenModalOpens([&said](QWidget* box) {
      if (auto* message = qobject_cast<QMessageBox*>(box)) said = message->text();
      box->close();
    });
    static_cast<QDialog*>(dialog)->accept();
  });
  click("PRN");
  EXPECT_EQ(said, QStringLiteral("You have no default printer!")) << "file " << fileName.toStdString();
}

// Ctrl+C copies the display text "12.". CPALL copies the whole tape field, which holds the 12
// after ADD.
TEST_F(WindowTest, CopyDisplayAndTape) {
  click("1");
  click("2");
  type(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12."));
  click("ADD");
  click("CPALL");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), window.tapeWindow()->tapeFieldText());
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("12")));
}

// Keypad Up opens the NUM LOCK warning, and the engine's display stays at "0.".
TEST_F(WindowTest, NumLockOffShowsTheWarning) {
  QString title;
  testing::whenModalOpens([&title](QWidget* modal) {
    title = modal->windowTitle();
    modal->close();
  });
  type(Qt::Key_Up, Qt::KeypadModifier);
  EXPECT_EQ(title, QStringLiteral("Press the NUM LOCK key......"));
  EXPECT_EQ(display(), "0.");
}

// The division by zero is refused: the message comes from the engine and the accumulator keeps 8.
TEST_F(WindowTest, DivisionByZeroShowsTheEngineMessage) {
  QString text;
  testing::whenModalOpens([&text](QWidget* modal) {
    text = static_cast<QMessageBox*>(modal)->text();
    modal->close();
  });
  for (const char* op : {"8", "DIV", "0", "EQU"}) click(QString::fromLatin1(op));
  EXPECT_EQ(text, QStringLiteral("You cannot divide by zero!"));
  EXPECT_DOUBLE_EQ(window.engine().accumulator(), 8);
}

// Emulation 1 makes the calculation open a reminder box with three buttons. The callback clicks
// the one labelled with kReminderBackToCalculator, and the test checks that both the engine and
// the options return to calculator mode (option 0).
TEST_F(WindowTest, ReminderCanSwitchBackToCalculatorMode) {
  CalculatorOptions options = window.currentOptions();
  options.emulation = 1;
  window.applyOptions(options);
  testing::whenModalOpens([](QWidget* modal) {
    auto* box = static_cast<QMessageBox*>(modal);
    ASSERT_EQ(box->buttons().size(), 3);
    for (QAbstractButton* button : box->buttons())
      if (button->text() == QString::fromUtf8(core::texts::kReminderBackToCalculator.data())) button->click();
  });
  for (const char* op : {"1", "0", "ADD", "2", "EQU"}) click(QString::fromLatin1(op));
  EXPECT_EQ(window.engine().settings().emulation, core::EmulationMode::Calculator);
  EXPECT_EQ(window.currentOptions().emulation, 0);
}

// Hiding the special keys and showing them again both go through applyOptions. Pressing "?" opens
// a modal that the callback closes, and it also turns the red hints off.
TEST_F(WindowTest, HiddenSpecialKeysAndRedHints) {
  CalculatorOptions options = window.currentOptions();
  options.hideSpecialKeys = true;
  window.applyOptions(options);
  EXPECT_FALSE(window.keypad()->specialKeysVisible());
  options.hideSpecialKeys = false;
  options.redHints = true;
  window.applyOptions(options);
  EXPECT_TRUE(window.keypad()->specialKeysVisible());
  EXPECT_TRUE(window.keypad()->redHintsVisible());
  testing::whenModalOpens([](QWidget* modal) { modal->close(); });
  window.pressKey(QStringLiteral("?"));  // the info button turns the hints off
  EXPECT_FALSE(window.keypad()->redHintsVisible());
}

// isVisibleTo(&window) checks the keypad against the window, so it works without showing the
// window on screen.
TEST_F(WindowTest, TapeOnlyViewEndsWithEscape) {
  window.setTapeOnly(true);
  EXPECT_TRUE(window.tapeOnly());
  EXPECT_FALSE(window.keypad()->isVisibleTo(&window));
  type(Qt::Key_Escape);
  EXPECT_FALSE(window.tapeOnly());
  EXPECT_TRUE(window.keypad()->isVisibleTo(&window));
}

// Ctrl+F changes the precision code from 3 to 0.
TEST_F(WindowTest, FloatingDecimalsShortcut) {
  CalculatorOptions options = window.currentOptions();
  options.decimalPrecision = 3;
  window.applyOptions(options);
  EXPECT_EQ(window.engine().settings().precisionCode, 3);
  type(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(window.engine().settings().precisionCode, 0);
}

TEST_F(WindowTest, DateStampWritesThreeTapeLines) {
  type(Qt::Key_I, Qt::ControlModifier);
  const QString text = window.tapeWindow()->tapeFieldText();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n[A-Z][a-z]+, \\d\\d, \\d{4}   \\d\\d: \\d\\d\\n"))))
      << text.toStdString();
}

}  // namespace
}  // namespace zentivo::ui

namespace zentivo::ui {
namespace {

// Step 2 makes the tape 320 by 320. Its top sits on the bottom edge of the window frame, and it is
// centred across the frame. For example, a frame 400 wide at x 100 puts the tape at 100 + (400 -
// 320) / 2 = 140. The move gives a known starting position.
TEST_F(WindowTest, TapeSizeListMakesASquareTapeDockedUnderTheKeypad) {
  window.move(100, 50);
  CalculatorOptions options = window.currentOptions();
  options.tapeSizeStep = 2;  // item "3"
  window.applyOptions(options);
  EXPECT_EQ(window.tapeWindow()->size(), QSize(320, 320));
  const QRect keypad = window.frameGeometry();
  EXPECT_EQ(window.tapeWindow()->y(), keypad.y() + keypad.height());
  EXPECT_EQ(window.tapeWindow()->x(), keypad.x() + (keypad.width() - 320) / 2);
}

}  // namespace
}  // namespace zentivo::ui

namespace zentivo::ui {
namespace {

// The functions button is found by its object name. A callback is registered before each of the
// two actions, and both must open a modal titled "Calculator Function".
TEST_F(WindowTest, FunctionsButtonOpensTheCalculatorSheetAndCtrlJReopensIt) {
  QStringList titles;
  auto closeAndRecord = [&titles](QWidget* modal) {
    titles << modal->windowTitle();
    modal->close();
  };
  testing::whenModalOpens(closeAndRecord);
  auto* functions = window.findChild<SkinButton*>(QStringLiteral("SFUNCTIONS"));
  ASSERT_NE(functions, nullptr);
  QTest::mouseClick(functions, Qt::LeftButton);
  testing::whenModalOpens(closeAndRecord);
  type(Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(titles.join(QLatin1Char('|')), QStringLiteral("Calculator Function|Calculator Function"));
}

}  // namespace
}  // namespace zentivo::ui
