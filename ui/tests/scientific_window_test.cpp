/*
 * Clicks the scientific keys and menus of a full calculator window and checks the engine's
 * display, its tape, the latched keys and the window's own display and tape field. The fixture
 * switches to the scientific panel before each test. It clicks real buttons with QTest, so every
 * case passes through the same button-to-operation routing a user's clicks would. Menus are driven
 * by triggering their actions by label. One table-driven suite covers single key sequences.
 * Separate tests cover registers, angle modes, shift, exponent display, constants, random ranges,
 * divide-by-zero and switching back and forth between the standard and scientific keypads.
 */
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <ostream>

#include "ui/calculator_window.h"
#include "ui/keypad/display_field.h"
#include "ui/keypad/keypad_widget.h"
#include "ui/scientific/scientific_keypad_widget.h"
#include "window_kit/skin/skin_button.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"
#include "testing/case_name.h"

namespace zentivo::ui {
namespace {

using scientific::Register;

// Fixture shared by every scientific test, including the parameterised suite.
class ScientificWindowTest : public ::testing::Test {
 protected:
  // Every test starts on the scientific keypad.
  void SetUp() override { clickPanel(QStringLiteral("Scientific")); }

  // A key of either block, as the user clicks it.
  void click(const QString& operation) {
    // The scientific block is searched first, so a name present on both goes to the scientific
    // key. A failed ASSERT here returns from this helper only, not from the test.
    SkinButton* button = window.scientificKeys()->buttonFor(operation);
    if (button == nullptr) button = window.keypad()->buttonFor(operation);
    ASSERT_NE(button, nullptr) << operation.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void clickAll(const QStringList& operations) {
    for (const QString& operation : operations) click(operation);
  }
  void clickPanel(const QString& name) {
    auto* button = window.findChild<SkinButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Chooses a menu item by its text, searching sub-menus too.
  static void choose(QMenu* menu, const QString& text) {
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == text) {
        action->trigger();
        return;
      }
      if (const QMenu* sub = action->menu(); sub != nullptr) {
        for (QAction* item : sub->actions()) {
          if (item->text() == text) {
            item->trigger();
            return;
          }
        }
      }
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
  }
  // Separators are skipped, so the lists compare only item labels.
  static QStringList itemTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
      if (!action->isSeparator()) texts << action->text();
    return texts;
  }
  std::string display() const { return window.engine().display(); }
  std::string tape() const { return window.engine().tape().text(); }

  // Members are built in declaration order, so the application and the temporary home exist before
  // the window starts and reads its settings. They are destroyed in reverse, window first.
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
};

// One row of the key-sequence table: operations are clicked in order, then the display and one
// tape line are checked.
struct ScientificCase {
  const char* name;
  QStringList operations;
  const char* display;
  const char* tapeLine;  // a line the tape must hold
};

// Prints only the case name in test output.
void PrintTo(const ScientificCase& c, std::ostream* out) { *out << c.name; }

class ScientificClicks : public ScientificWindowTest, public ::testing::WithParamInterface<ScientificCase> {};

// For example, 2 X^Y 10 EQU shows 1,024 with grouping. (1/0) resets the display to 0 and puts the
// expression on the tape with no result.
TEST_P(ScientificClicks, ReachTheKeypadAndShowOnDisplayAndTape) {
  clickAll(GetParam().operations);
  EXPECT_EQ(display(), GetParam().display);
  // Searches for a substring, so other lines on the tape do not matter.
  EXPECT_NE(tape().find(GetParam().tapeLine), std::string::npos) << tape();
  // The window's display and tape field follow the engine, as for the standard keys.
  EXPECT_EQ(window.display()->text().toStdString(), display());
  // The tape field holds the engine's tape with every '\r' removed.
  EXPECT_EQ(window.tapeWindow()->tapeFieldText(), QString::fromStdString(tape()).remove(QLatin1Char('\r')));
}

// The function keys name the display text as it was read, point included ("9.").
INSTANTIATE_TEST_SUITE_P(
    Keys, ScientificClicks,
    ::testing::Values(
        ScientificCase{"square root", {"9", "SQRT"}, "3", " Sqrt(9.) = 3"},
        ScientificCase{"typed expression", {"(", "2", "ADD", "3", ")"}, "5", "(2+3) = 5. \r\n"},
        ScientificCase{"equals closes every level", {"(", "(", "2", "MUL", "4", "EQU"}, "8", "((2*4)) = 8. \r\n"},
        ScientificCase{"parser error on the tape", {"(", "1", "DIV", "0", ")"}, "0", "(1/0) \r\n"},
        ScientificCase{"sine in degrees", {"3", "0", "SIN"}, "0.5", " Sin(30.) = 0.5"},
        ScientificCase{"sine in radians", {"RAD", "3", "0", "SIN"}, "-0.988031624093", " Sin(30.) = -0.988031624093"},
        ScientificCase{"sine in grads", {"GRAD", "1", "0", "0", "SIN"}, "1", " Sin(100.) = 1"},
        ScientificCase{"shifted slot sends the inverse", {"SHIFT", "1", "ASIN"}, "90", " Asin(1.) = 90"},
        ScientificCase{"power is a pending operation", {"2", "X^Y", "1", "0", "EQU"}, "1,024", "1,024"},
        ScientificCase{"factorial", {"5", "N!"}, "120", " n!(5) = 120"},
        ScientificCase{"function result feeds the next operator", {"1", "6", "SQRT", "ADD", "1", "EQU"}, "5", "5"},
        ScientificCase{"pi", {"PI"}, "3.1415926535897931", " PI = 3.1415926535897931"},
        ScientificCase{"fraction", {"DECIMAL", "7", "5", "FRAC"}, "3/4", "Fraction(0.75) = 3/4"},
        ScientificCase{"X register typed into an expression", {"4", "X", "C", "(", "X", "MUL", "3", ")"}, "12",
                       "(4*3) = 12. \r\n"}),
    [](const ::testing::TestParamInfo<ScientificCase>& testCase) { return zentivo::test_names::caseName(testCase.param.name); });

// 2.5 is typed, then the register key opens a menu listing A to H, all still 0. Choosing C stores
// the display into C and writes " C = 2.5" to the tape.
TEST_F(ScientificWindowTest, RegisterMenuStoresAndRecalls) {
  clickAll({"2", "DECIMAL", "5"});
  click("A");
  QMenu* menu = window.registerMenu();
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(itemTexts(menu), (QStringList{"A = 0", "B = 0", "C = 0", "D = 0", "E = 0", "F = 0", "G = 0", "H = 0"}));
  choose(menu, QStringLiteral("C = 0"));
  menu->hide();
  EXPECT_DOUBLE_EQ(window.scientificKeypad().registerValue(Register::C), 2.5);
  EXPECT_NE(tape().find(" C = 2.5"), std::string::npos) << tape();

  // Opening it again shows the stored value; in an expression the item types it.
  click("C");
  click("(");
  // Inside the open "(" the same menu is opened again, and choosing an item now types its stored
  // value into the expression: (2.5*4) = 10.
  click("A");
  EXPECT_EQ(itemTexts(menu).at(2), QStringLiteral("C = 2.5"));
  choose(menu, QStringLiteral("C = 2.5"));
  menu->hide();
  clickAll({"MUL", "4", ")"});
  EXPECT_EQ(display(), "10");
  EXPECT_NE(tape().find("(2.5*4) = 10. \r\n"), std::string::npos) << tape();
}

// Each angle key must set the mode, latch itself, unlatch the other two and set the matching
// annunciator.
TEST_F(ScientificWindowTest, AngleKeysLatchTheActiveMode) {
  struct AngleCase {
    const char* key;
    parser::AngleMode mode;
    const char* annunciator;
  };
  for (const AngleCase& c : {AngleCase{"RAD", parser::AngleMode::Radians, "RAD"},
                             AngleCase{"GRAD", parser::AngleMode::Grads, "GRAD"},
                             AngleCase{"DEG", parser::AngleMode::Degrees, "DEG"}}) {
    click(QString::fromLatin1(c.key));
    EXPECT_EQ(window.scientificKeypad().angleMode(), c.mode) << c.key;
    // Exactly one of the three keys is latched after each click.
    for (const char* key : {"DEG", "RAD", "GRAD"})
      EXPECT_EQ(window.scientificKeys()->buttonFor(QString::fromLatin1(key))->latched(), std::string_view(key) == c.key)
          << key << " after " << c.key;
    EXPECT_EQ(window.display()->annunciator(), QString::fromLatin1(c.annunciator));
  }
}

// While shifted, buttonFor("SIN") finds nothing, so the slot's operation name changes and not just
// its label. After unshifting, ATAN is gone the same way.
TEST_F(ScientificWindowTest, ShiftSwapsThePairedKeysBack) {
  click("SHIFT");
  EXPECT_EQ(window.scientificKeys()->buttonFor(QStringLiteral("ASIN"))->text(), QStringLiteral("sin-1"));
  EXPECT_EQ(window.scientificKeys()->buttonFor(QStringLiteral("SIN")), nullptr);
  EXPECT_TRUE(window.scientificKeys()->buttonFor(QStringLiteral("SHIFT"))->latched());
  click("SHIFT");
  EXPECT_EQ(window.scientificKeys()->buttonFor(QStringLiteral("SIN"))->text(), QStringLiteral("sin"));
  EXPECT_EQ(window.scientificKeys()->buttonFor(QStringLiteral("ATAN")), nullptr);
}

// F-E is a toggle: the first click latches it and shows 5 as 5.000000e+00, the second unlatches
// it.
TEST_F(ScientificWindowTest, ExponentDisplayKeyStaysLatched) {
  clickAll({"5", "F-E"});
  EXPECT_TRUE(window.scientificKeys()->buttonFor(QStringLiteral("F-E"))->latched());
  EXPECT_EQ(display(), "5.000000e+00");
  click("F-E");
  EXPECT_FALSE(window.scientificKeys()->buttonFor(QStringLiteral("F-E"))->latched());
}

// The Const menu lists five groups. Outside an expression a constant is shown on the display, here
// 86,400.0000 for a solar day.
TEST_F(ScientificWindowTest, ConstantMenuShowsOrShowsIntoAnExpression) {
  click("Const");
  QMenu* menu = window.constantMenu();
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(itemTexts(menu), (QStringList{"Conversion", "Prefix", "Fundamental", "Space", "Time"}));
  choose(menu, QStringLiteral("solar day"));
  menu->hide();
  EXPECT_EQ(display(), "86,400.0000");

  click("C");
  click("(");
  // Inside "(" the constant is typed into the expression: 0.0254 * 100 = 2.54.
  choose(menu, QStringLiteral("inch (m)"));
  clickAll({"MUL", "1", "0", "0", ")"});
  EXPECT_EQ(display(), "2.54");
  // Exponent values are typed in a form the parser reads.
  click("(");
  // Here 6.479891e-5 * 100000 = 6.479891.
  choose(menu, QStringLiteral("grain (kg)"));
  clickAll({"MUL", "1", "0", "0", "0", "0", "0", ")"});
  EXPECT_EQ(display(), "6.479891");
}

TEST_F(ScientificWindowTest, ConstantMenuHoldsEveryConstantWithItsLabel) {
  int items = 0;
  // Counts the items of each group's sub-menu. Every top-level action must carry a sub-menu, 70
  // items in all.
  for (QAction* group : window.constantMenu()->actions()) items += static_cast<int>(group->menu()->actions().size());
  EXPECT_EQ(items, 23 + 20 + 13 + 7 + 7);
  const QMenu* conversion = window.constantMenu()->actions().at(0)->menu();
  // The label's superscript two comes from UTF-8.
  EXPECT_EQ(conversion->actions().at(0)->text(), QString::fromUtf8("acre (m\u00b2)"));
}

TEST_F(ScientificWindowTest, RightClickShowsTheRandomRangeMenu) {
  // Sending the context-menu event straight to the window opens the random range menu without a
  // real mouse.
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20), window.mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(&window, &rightClick);
  QMenu* menu = window.randomMenu();
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(itemTexts(menu), (QStringList{"0.0000 -- 9.9999", "0  --  10", "0 -- 10000", "PI", "e"}));
  // The first range is checked before any choice is made.
  EXPECT_TRUE(menu->actions().at(0)->isChecked());
  choose(menu, QStringLiteral("0  --  10"));
  menu->hide();
  EXPECT_EQ(window.scientificKeypad().randomRange(), scientific::RandomRange::UpToTen);

  // With the range chosen, each of 20 draws must show exactly one digit character.
  for (int i = 0; i < 20; ++i) {
    click("RAN");
    ASSERT_EQ(display().size(), 1u) << display();
    EXPECT_TRUE(display()[0] >= '0' && display()[0] <= '9') << display();
  }
  // Reopening the menu shows the check mark moved to the chosen range.
  menu->popup(QPoint(0, 0));
  EXPECT_TRUE(menu->actions().at(1)->isChecked());
  EXPECT_FALSE(menu->actions().at(0)->isChecked());
  menu->hide();
}

TEST_F(ScientificWindowTest, ReciprocalOfZeroShowsTheMessage) {
  QString text;
  // The handler captures the message text and closes the box so the click can return.
  testing::whenModalOpens([&text](QWidget* modal) {
    text = static_cast<QMessageBox*>(modal)->text();
    modal->close();
  });
  click("1/X");
  EXPECT_EQ(text, QStringLiteral("You cannot divide by zero!"));
  // The refused reciprocal leaves the display at "0.".
  EXPECT_EQ(display(), "0.");
}

TEST_F(ScientificWindowTest, SwitchingKeypadsKeepsTheEngineAndKeypadState) {
  window.show();
  QApplication::processEvents();
  const int scientificWidth = window.width();
  EXPECT_TRUE(window.scientificKeys()->isVisibleTo(&window));
  // Sets radians, stores 7 into register X (checked at the end), and leaves 12 + pending.
  clickAll({"RAD", "7", "X", "1", "2", "ADD"});

  clickPanel(QStringLiteral("Standard"));
  EXPECT_EQ(window.keypadMode(), KeypadMode::Standard);
  EXPECT_FALSE(window.scientificKeys()->isVisibleTo(&window));
  // The standard layout is more than 200 pixels narrower, and no angle annunciator is shown there,
  // although radians stay latched.
  EXPECT_LT(window.width(), scientificWidth - 200);
  EXPECT_TRUE(window.display()->annunciator().isEmpty());
  click("3");

  clickPanel(QStringLiteral("Scientific"));
  EXPECT_TRUE(window.scientificKeys()->isVisibleTo(&window));
  EXPECT_EQ(window.width(), scientificWidth);
  // The 3 typed on the standard keypad completes 12 + 3, so EQU gives 15 back on the scientific
  // keypad.
  clickAll({"EQU"});
  EXPECT_EQ(display(), "15");
  EXPECT_EQ(window.scientificKeypad().angleMode(), parser::AngleMode::Radians);
  EXPECT_TRUE(window.scientificKeys()->buttonFor(QStringLiteral("RAD"))->latched());
  EXPECT_DOUBLE_EQ(window.scientificKeypad().registerValue(Register::X), 7);
}

// The open "(6/" survives two switches; the 3 typed on the standard keypad completes it, giving 2
// with every parenthesis closed.
TEST_F(ScientificWindowTest, OpenExpressionSurvivesTheSwitch) {
  clickAll({"(", "6", "DIV"});
  clickPanel(QStringLiteral("Standard"));
  click("3");
  clickPanel(QStringLiteral("Scientific"));
  click(")");
  EXPECT_EQ(display(), "2");
  EXPECT_EQ(window.scientificKeypad().openParentheses(), 0);
}

}  // namespace
}  // namespace zentivo::ui
