#include <gtest/gtest.h>

#include "scientific/tests/keypad_fixture.h"

namespace zentivo::scientific {
namespace {

class FormulaRunTest : public testing::KeypadTest {};

TEST_F(FormulaRunTest, ShowsTheValueAndWritesTheAnnotatedLineOnANewTapeLine) {
  press({"3", "X", "1", "Y", "7", "+", "5"});
  const std::string before = tape();
  const auto result = keypad.runFormula("X^2+y");
  ASSERT_TRUE(result && result->success);
  EXPECT_EQ(engine.display(), "10");
  EXPECT_EQ(liveLine(), "3^2+1=10");
  // The line being typed stays; the formula starts a line of its own.
  EXPECT_EQ(tape(), before + "\r\n3^2+1=10");
  // The value replaces the entry 5 as the number the pending addition takes.
  press({"="});
  EXPECT_EQ(engine.display(), "17");
}

TEST_F(FormulaRunTest, FailureChangesNothing) {
  press({"5", "REG:E"});
  const std::string before = tape();
  const std::string display = engine.display();
  const auto result = keypad.runFormula("e/a");
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->success);
  EXPECT_EQ(result->resultText, "Mathematic error : Division by 0");
  EXPECT_EQ(tape(), before);
  EXPECT_EQ(engine.display(), display);
}

TEST_F(FormulaRunTest, AnsSeesTheLastRun) {
  press({"4", "X"});
  keypad.runFormula("sqrt(x)");
  keypad.runFormula("ans(1)*10");
  EXPECT_EQ(liveLine(), "ans(1)*10=20");
}

TEST_F(FormulaRunTest, EmptyFormulaDoesNothing) {
  const std::string before = tape();
  EXPECT_FALSE(keypad.runFormula("").has_value());
  EXPECT_EQ(tape(), before);
}

}  // namespace
}  // namespace zentivo::scientific
