// Long random runs of every key, to catch crashes, hangs and broken state between keys.
#include <gtest/gtest.h>

#include <random>

#include "scientific/tests/keypad_fixture.h"
#include "testing/case_name.h"

namespace zentivo::scientific {
namespace {

// Digits, engine keys and scientific keys, with "(" and ")" each listed twice, which doubles their
// chance of being picked so that levels get opened and closed often.
constexpr std::string_view kTokens[] = {
    "0", "1", "7", "9", ".", "+", "-", "*", "/", "=", "%", "POSNEG", "CE", "C", "BACK", "MR", "M+", "MS",
    "SIN", "COS", "TAN", "ASIN", "ACOS", "ATAN", "LOG", "LN", "SQRT", "ABS", "CEIL", "FLOOR", "X^2", "X^3",
    "XSQRT3", "E^X", "10^X", "1/X", "N!", "X^Y", "MOD", "NPR", "NCR", "XSQRTY", "PI", "E", "ANS", "X", "Y",
    "REG:A", "REG:H", "F-E", "FRAC", "RAN", "RANGE:1", "RANGE:2", "RANGE:3", "CONST:60009", "CONST:60301",
    "DEG", "RAD", "GRAD", "(", "(", ")", ")"};

// A formula panel whose state the test sets directly and which collects whatever text the keypad
// appends to it.
class SwitchingPanel : public FormulaPanel {
 public:
  FormulaPanelState state() const override { return current; }
  void appendToFormula(std::string_view text) override { formula += text; }
  FormulaPanelState current = FormulaPanelState::Hidden;
  std::string formula;
};

class RandomKeys : public testing::KeypadTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomKeys, KeepConsistentState) {
  SwitchingPanel panel;
  keypad.setFormulaPanel(panel);
  // Each seed fixes the whole key sequence, so a failing run repeats exactly under its seed.
  std::mt19937 generator(GetParam());
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kTokens) - 1);
  // Every 500 presses the panel state is drawn again from the same generator.
  for (int i = 0; i < 4000; ++i) {
    // Mostly hidden, so the keys do their work.
    if (i % 500 == 0) panel.current = static_cast<FormulaPanelState>(generator() % 10 < 7 ? 0 : generator() % 4);
    const std::string_view token = kTokens[pick(generator)];
    pressToken(token);
    // After every key the open count is never negative, no typed text is left once nothing is
    // open, and the display is never empty.
    ASSERT_GE(keypad.openParentheses(), 0) << token;
    if (keypad.openParentheses() == 0) {
      ASSERT_EQ(keypad.typedExpression(), "") << token;
    }
    ASSERT_FALSE(engine.display().empty()) << token;
  }
  EXPECT_FALSE(tape().empty());
}

// Eight runs, named "seed1" to "seed8" after their seed.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
    [](const ::testing::TestParamInfo<unsigned>& testCase) { return "seed" + std::to_string(testCase.param); });

}  // namespace
}  // namespace zentivo::scientific
