/*
 * Checks how the keypad behaves with each state of the formula panel. In Adding and Editing, keys
 * with a capture text append it to the formula instead of working. In ListShown, those keys are
 * swallowed. Keys without a capture text keep working. A Hidden panel lets every key work.
 */
#include <gtest/gtest.h>

#include "core/number_format.h"
#include "scientific/tests/keypad_fixture.h"

namespace zentivo::scientific {
namespace {

// Reports whatever state the test sets and collects every text appended.
class FakePanel : public FormulaPanel {
 public:
  FormulaPanelState state() const override { return currentState; }
  void appendToFormula(std::string_view text) override { formula += text; }
  FormulaPanelState currentState = FormulaPanelState::Adding;
  std::string formula;
};

class FormulaCaptureTest : public testing::KeypadTest {
 protected:
  FormulaCaptureTest() { keypad.setFormulaPanel(panel); }
  FakePanel panel;
};

// "(", "1" and ")" capture "(1)", while ANS, F-E and FRAC capture nothing. The engine's display
// stays "0.", the tape stays empty, and F-E does not toggle.
TEST_F(FormulaCaptureTest, AddingTypesCaptureTextsInsteadOfWorking) {
  press({"SIN", "12", "+", "X", "*", "Y", "-", "E^X", "(", "1", ")", "N!", "X^Y", "MOD", "NPR", "XSQRTY", "1/X",
         "CEIL", "PI", "ANS", "F-E", "FRAC", "XSQRT3"});
  EXPECT_EQ(panel.formula,
            "sin(x)12+x*y-2.7182818284590451^x(1)x!x^y%nap(x,y)x^(1/y)1/xceil(x)3.1415926535897931x^(1/3)");
  EXPECT_EQ(engine.display(), "0.");
  EXPECT_EQ(tape(), "");
  EXPECT_FALSE(keypad.exponentDisplay());
}

TEST_F(FormulaCaptureTest, EditingCapturesTheSame) {
  panel.currentState = FormulaPanelState::Editing;
  press({"CONST:60105", "."});
  EXPECT_EQ(panel.formula, "1e-09.");
}

// A shown list takes the keys without capturing anything: no digit, no result, and no parenthesis
// opened.
TEST_F(FormulaCaptureTest, ListShownSwallowsCapturingKeys) {
  panel.currentState = FormulaPanelState::ListShown;
  press({"5", "SQRT", "(", "X"});
  EXPECT_EQ(panel.formula, "");
  EXPECT_EQ(engine.display(), "0.");
  EXPECT_EQ(keypad.openParentheses(), 0);
}

TEST_F(FormulaCaptureTest, KeysWithoutCaptureTextStillWork) {
  press({"RAD", "RANGE:2", "RAN", "REG:C"});
  EXPECT_EQ(keypad.angleMode(), parser::AngleMode::Radians);
  EXPECT_EQ(keypad.randomRange(), RandomRange::UpToTen);
  EXPECT_NE(engine.display(), "0.");
  EXPECT_EQ(keypad.registerValue(Register::C), core::readShownNumber(engine.display()));
}

TEST_F(FormulaCaptureTest, HiddenPanelLetsEveryKeyWork) {
  panel.currentState = FormulaPanelState::Hidden;
  press({"9", "SQRT"});
  EXPECT_EQ(panel.formula, "");
  EXPECT_EQ(engine.display(), "3");
}

}  // namespace
}  // namespace zentivo::scientific
