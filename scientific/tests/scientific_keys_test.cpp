/*
 * Tests each scientific key on the headless keypad. Single-operand keys show a result and write a
 * labelled live tape line. Two-operand keys and function results feed the engine's pending
 * operation. Further cases cover the reciprocal of zero, factorial inside typed text, exponent
 * display, the register menu, readback, random ranges, the constants table and the tape lines
 * these keys write.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/number_format.h"
#include "scientific/constants.h"
#include "scientific/tests/keypad_fixture.h"
#include "testing/case_name.h"

namespace zentivo::scientific {
namespace {

using testing::KeypadTest;

// Puts a blank after each key, as in "30 SIN ", and the case-name helper turns that text into each
// test's name.
std::string joinedKeys(const std::vector<std::string_view>& keys) {
  std::string joined;
  for (const auto key : keys) joined += std::string(key) + " ";
  return joined;
}

struct FunctionCase {
  std::vector<std::string_view> keys;
  std::string display;
  std::string line;  // the tape's current line afterwards
};

class FunctionKeys : public KeypadTest, public ::testing::WithParamInterface<FunctionCase> {};

// Every case starts from a fresh fixture, so angles are in degrees unless a case presses RAD or
// GRAD, which is why "30 SIN" gives 0.5.
TEST_P(FunctionKeys, ShowTheirResultAndTapeLine) {
  for (auto key : GetParam().keys) pressToken(key);
  EXPECT_EQ(engine.display(), GetParam().display);
  EXPECT_EQ(liveLine(), GetParam().line);
}

// Tape labels show the operand with a point and thousands separators, as in "Log(1,000.)". N!
// drops the fraction (5.7 becomes 5), gives 1 for -3 and gives inf from 171 up. A second F-E
// switches exponent display off again. A constant writes no live line, and its display format
// depends on the constant.
INSTANTIATE_TEST_SUITE_P(
    Keys, FunctionKeys,
    ::testing::Values(
        FunctionCase{{"30", "SIN"}, "0.5", " Sin(30.) = 0.5"},
        FunctionCase{{"60", "COS"}, "0.5", " Cos(60.) = 0.5"},
        FunctionCase{{"45", "TAN"}, "1", " Tan(45.) = 1"},
        FunctionCase{{"0.5", "ASIN"}, "30", " Asin(0.5) = 30"},
        FunctionCase{{"0.5", "ACOS"}, "60", " Acos(0.5) = 60"},
        FunctionCase{{"1", "ATAN"}, "45", " Atan(1.) = 45"},
        FunctionCase{{"RAD", "1", "ATAN"}, "0.785398163397", " Atan(1.) = 0.785398163397"},
        FunctionCase{{"GRAD", "100", "SIN"}, "1", " Sin(100.) = 1"},
        FunctionCase{{"1000", "LOG"}, "3", " Log(1,000.) = 3"},
        FunctionCase{{"0", "LOG"}, "-inf", " Log(0.) = -inf"},
        FunctionCase{{"1", "LN"}, "0", " Ln(1.) = 0"},
        FunctionCase{{"2", "POSNEG", "SQRT"}, "nan", " Sqrt(-2.) = nan"},
        FunctionCase{{"2.5", "POSNEG", "ABS"}, "2.5", " Abs(-2.5) = 2.5"},
        FunctionCase{{"2.5", "CEIL"}, "3", " Ceil(2.5) = 3"},
        FunctionCase{{"2.5", "FLOOR"}, "2", " Floor(2.5) = 2"},
        FunctionCase{{"3", "X^2"}, "9", " X^2(3.) = 9"},
        FunctionCase{{"2", "X^3"}, "8", " X^3(2.) = 8"},
        FunctionCase{{"8", "XSQRT3"}, "2", " Xsqrt3(8.) = 2"},
        // The power function takes no odd roots of negatives.
        FunctionCase{{"8", "POSNEG", "XSQRT3"}, "nan", " Xsqrt3(-8.) = nan"},
        FunctionCase{{"1", "E^X"}, "2.71828182846", " E^X(1.) = 2.71828182846"},
        FunctionCase{{"2", "10^X"}, "100", " 10^X(2.) = 100"},
        FunctionCase{{"4", "1/X"}, "0.25", " 1/X(4.) = 0.25"},
        FunctionCase{{"3", "1/X"}, "0.333333333333", " 1/X(3.) = 0.333333333333"},
        FunctionCase{{"5.7", "N!"}, "120", " n!(5) = 120"},
        FunctionCase{{"3", "POSNEG", "N!"}, "1", " n!(-3) = 1"},
        FunctionCase{{"171", "N!"}, "inf", " n!(171) = inf"},
        FunctionCase{{"2147483647", "N!"}, "inf", " n!(2147483647) = inf"},
        FunctionCase{{"5", "F-E"}, "5.000000e+00", " F-E(5.) = 5.000000e+00"},
        FunctionCase{{"5", "F-E", "F-E"}, "5", " F-E(5.000000e+00) = 5"},
        FunctionCase{{"5", "F-E", "SQRT"}, "2.236068e+00", " Sqrt(5.000000e+00) = 2.236068e+00"},
        FunctionCase{{"PI"}, "3.1415926535897931", " PI = 3.1415926535897931"},
        FunctionCase{{"E"}, "2.7182818284590451", " E = 2.7182818284590451"},
        FunctionCase{{"2", "+", "3", "=", "7", "ANS"}, "5", "5"},
        FunctionCase{{"7", "X"}, "7", " X = 7"},
        FunctionCase{{"2.5", "Y"}, "2.5", " Y = 2.5"},
        FunctionCase{{"2.5", "REG:B"}, "2.5", " B = 2.5"},
        FunctionCase{{"0.75", "FRAC"}, "3/4", "Fraction(0.75) = 3/4"},
        FunctionCase{{"0.75", "FRAC", "FRAC"}, "3/4", "Fraction(3/4) = 3/4"},
        FunctionCase{{"1.5", "FRAC"}, "1 1/2", "Fraction(1.5) = 1 1/2"},
        FunctionCase{{"CONST:60000"}, "4,046.856422", ""},
        FunctionCase{{"CONST:60009"}, "6.479891e-05", ""},
        FunctionCase{{"CONST:60105"}, "1e-09", ""},
        FunctionCase{{"CONST:60212"}, "299,792,458.000000", ""},
        FunctionCase{{"CONST:60400"}, "86,400.0000", ""}),
    [](const ::testing::TestParamInfo<FunctionCase>& testCase) { return zentivo::test_names::caseName(joinedKeys(testCase.param.keys), testCase.index); });

// Two-operand keys such as X^Y, MOD, NPR, NCR and XSQRTY wait for a second number and "=", the way
// the engine's own operators do.
TEST_F(KeypadTest, FunctionResultsAreTheNextOperand) {
  struct Case {
    std::vector<std::string_view> keys;
    const char* display;
  };
  const Case cases[] = {
      {{"9", "SQRT", "+", "1", "="}, "4"},
      {{"4", "+", "9", "SQRT", "="}, "7"},
      {{"2", "X^Y", "10", "="}, "1,024"},
      {{"7", "MOD", "3", "="}, "1"},
      {{"5", "NPR", "2", "="}, "20"},
      {{"5", "NCR", "2", "="}, "10"},
      {{"8", "XSQRTY", "3", "="}, "2"},
      {{"16", "SQRT", "XSQRTY", "2", "="}, "2"},
      // The fraction's value, not the digits before its "/".
      {{"0.75", "FRAC", "+", "1", "="}, "1.75"},
      {{"0.75", "FRAC", "X"}, "3/4"},
      // The engine rounds the chain to the display precision after the operator.
      {{"PI", "*", "2", "="}, "6.283186"},
  };
  for (const auto& c : cases) {
    // C resets the calculation between cases, but registers survive it.
    press({"C"});
    for (auto key : c.keys) pressToken(key);
    // A failure names the first two keys of its case.
    EXPECT_EQ(engine.display(), c.display) << c.keys.front() << " " << c.keys[1];
  }
  // X still holds 0.75, stored by the "0.75 FRAC X" case, so X takes the fraction's value and not
  // its text.
  EXPECT_EQ(keypad.registerValue(Register::X), 0.75);
}

// The 4 replaces the result 3 and is not appended to it, and "4." is the display while typing.
TEST_F(KeypadTest, ADigitAfterAResultStartsANewNumber) {
  press({"9", "SQRT", "4"});
  EXPECT_EQ(engine.display(), "4.");
  press({"+", "1", "="});
  EXPECT_EQ(engine.display(), "5");
}

// The message appears once, the entry stays at "0." and the tape item count stays at 1.
TEST_F(KeypadTest, ReciprocalOfZeroIsRefused) {
  press({"5", "+", "0", "1/X"});
  EXPECT_EQ(host.messages, std::vector<std::string>{"You cannot divide by zero!"});
  EXPECT_EQ(engine.display(), "0.");
  EXPECT_EQ(engine.tape().itemCounter(), 1);
}

// While an expression is open, N! adds nothing to the typed text.
TEST_F(KeypadTest, FactorialDoesNothingWhileTyping) {
  press({"(", "5", "N!"});
  EXPECT_EQ(keypad.typedExpression(), "(5");
}

TEST_F(KeypadTest, FactorialStartsItsOwnTapeLine) {
  press({"5", "N!"});
  // The typed 5 stays on its own line, and "\r\n" then starts the factorial's line.
  EXPECT_EQ(tape(), "5.\r\n n!(5) = 120");
}

// C keeps exponent display on. The stored answer is still the number 5 while the display shows e
// form, and pressing F-E again switches back to the plain form.
TEST_F(KeypadTest, ExponentDisplayShowsEqualsResultsWithE) {
  press({"F-E", "C", "2", "+", "3", "="});
  EXPECT_EQ(engine.display(), "5.000000e+00");
  EXPECT_EQ(engine.lastAnswer(), 5);
  press({"F-E", "2", "+", "3", "="});
  EXPECT_EQ(engine.display(), "5");
}

// One item per letter from A to H, with commands 12779 to 12786 and labels that show each value; H
// is -1 from "1 POSNEG".
TEST_F(KeypadTest, RegisterMenuShowsEveryLetterWithItsValue) {
  press({"2.5", "REG:B", "1", "POSNEG", "REG:H"});
  const auto items = keypad.registerMenuItems();
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items.front().command, 12779);
  EXPECT_EQ(items.front().label, "A = 0");
  EXPECT_EQ(items[1].label, "B = 2.5");
  EXPECT_EQ(items.back().command, 12786);
  EXPECT_EQ(items.back().label, "H = -1");
}

TEST_F(KeypadTest, ValueKeysSpeakWhenReadbackIsOn) {
  auto settings = engine.settings();
  settings.readback = true;
  engine.setSettings(settings);
  // "9 SQRT" speaks "3"; the typed 5 and the factorial after it add nothing to the spoken list.
  press({"9", "SQRT", "5", "N!"});
  // n! alone is not read back.
  EXPECT_EQ(host.spoken, std::vector<std::string>{"3"});
}

// Range 1 gives one digit with up to four decimals, range 2 a single digit, and range 3 up to four
// digits once separators are removed. The range chosen last stays selected.
TEST_F(KeypadTest, RandomNumbersFollowTheirRangeAndSeed) {
  const std::regex decimal(R"(\d(\.\d{1,4})?)");
  const std::regex upToTen(R"(\d)");
  const std::regex upToTenThousand(R"(\d{1,4})");
  for (int i = 0; i < 20; ++i) {
    press({"RANGE:1", "RAN"});
    EXPECT_TRUE(std::regex_match(std::string(engine.display()), decimal)) << engine.display();
    press({"RANGE:2", "RAN"});
    EXPECT_TRUE(std::regex_match(std::string(engine.display()), upToTen)) << engine.display();
    press({"RANGE:3", "RAN"});
    EXPECT_TRUE(std::regex_match(core::removeSeparators(engine.display()), upToTenThousand)) << engine.display();
  }
  EXPECT_EQ(keypad.randomRange(), RandomRange::UpToTenThousand);
}

// The text depends only on the seed and the order of the draws.
TEST(RandomNumbers, TheSameSeedGivesTheSameSequence) {
  RandomNumbers first(42);
  RandomNumbers second(42);
  for (const auto range : {RandomRange::Decimal, RandomRange::UpToTen, RandomRange::UpToTenThousand})
    EXPECT_EQ(randomText(range, first), randomText(range, second));
}

// Both RAN and a constant start a new tape line after the entry before them. The constant's tape
// line has no thousands separators, while its display form has them.
TEST_F(KeypadTest, RandomAndConstantsWriteTheirOwnTapeLines) {
  press({"7", "RAN"});
  EXPECT_EQ(tape(), "7.\r\n" + std::string(engine.display()));
  press({"C", "CONST:60400"});
  EXPECT_TRUE(tape().ends_with("Clear   0\r\n86400.0000\r\n")) << tape();
}

TEST(Constants, EveryCommandIsListedOnceWithItsFormat) {
  // The group sizes add up to 70 constants, and findConstant has to return the listed entry
  // itself, not a copy.
  EXPECT_EQ(constants().size(), 23u + 20u + 13u + 7u + 7u);
  for (const auto& constant : constants()) {
    ASSERT_EQ(findConstant(constant.command), &constant) << constant.command;
    EXPECT_FALSE(constantText(constant).empty());
  }
  // Formats differ per constant, for example exponent form with six decimals, fixed with six
  // decimals, or general form such as "1e+06"; an unknown code such as 60023 gives null.
  EXPECT_EQ(constantText(*findConstant(60201)), "6.022142e+23");
  EXPECT_EQ(constantText(*findConstant(60206)), "96485.338300");
  EXPECT_EQ(constantText(*findConstant(60304)), "5.974200e+24");
  EXPECT_EQ(constantText(*findConstant(60301)), "9460730472000000.000000");
  EXPECT_EQ(constantText(*findConstant(60113)), "1e+06");
  EXPECT_EQ(findConstant(60023), nullptr);
}

}  // namespace
}  // namespace zentivo::scientific
