/*
 * Checks parenthesised expressions typed on the keypad. "(" starts a typed expression, and later
 * keys add their text to it and to the tape's live line. Closing the last level, or pressing "=",
 * evaluates the text with the keypad's parser. The line then goes to the tape with its result or
 * error, while the display gets the result, or 0 after an error. Other tests cover level counting,
 * clearing, using the result as an operand, parser history, exponent display, register values and
 * angle modes.
 */
#include <gtest/gtest.h>

#include "scientific/tests/keypad_fixture.h"

namespace zentivo::scientific {
namespace {

using testing::KeypadTest;

struct TypedCase {
  std::vector<std::string_view> keys;
  std::string tapeEnd;  // what the tape ends with
  std::string display;
};

class TypedExpressions : public KeypadTest, public ::testing::WithParamInterface<TypedCase> {};

// After each case no level is left open and no typed text remains.
TEST_P(TypedExpressions, LeaveTheirLineOnTheTapeAndTheResultOnDisplay) {
  for (auto key : GetParam().keys) pressToken(key);
  EXPECT_TRUE(tape().ends_with(GetParam().tapeEnd)) << tape();
  EXPECT_EQ(engine.display(), GetParam().display);
  EXPECT_EQ(keypad.openParentheses(), 0);
  EXPECT_EQ(keypad.typedExpression(), "");
}

// Whole results carry a trailing point on the tape, as in "5.". POSNEG right after "-" turns it
// into "+", while after "*" it adds a sign. An NPR at the start adds nothing to the text. Pressing
// ")" too early leaves a syntax error.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedExpressions,
    ::testing::Values(
        TypedCase{{"(", "2", "+", "3", ")"}, "(2+3) = 5. \r\n", "5"},
        TypedCase{{"(", "1", "/", "0", ")"}, "(1/0) \r\nMathematic error : Division by 0 \r\n", "0"},
        TypedCase{{"(", "SIN", "30", ")", ")"}, "(sin(30)) = 0.5 \r\n", "0.5"},
        // Typed capitalised, evaluated in lower case.
        TypedCase{{"(", "CEIL", "2.5", ")", ")"}, "(Ceil(2.5)) = 3. \r\n", "3"},
        TypedCase{{"(", "FLOOR", "2.5", ")", ")"}, "(Floor(2.5)) = 2. \r\n", "2"},
        // "=" closes every open level and evaluates once.
        TypedCase{{"(", "(", "(", "2", "+", "3", "="}, "(((2+3))) = 5. \r\n", "5"},
        TypedCase{{"(", "SQRT", "(", "16", "="}, "(sqrt((16))) = 4. \r\n", "4"},
        // The pending operation labels the line; the engine applies it afterwards.
        TypedCase{{"5", "+", "(", "2", "+", "3", ")"}, "+ (2+3) = 5. \r\n", "5"},
        TypedCase{{"5", "*", "(", "2", ")"}, "* (2) = 2. \r\n", "2"},
        TypedCase{{"5", "MOD", "(", "2", ")"}, "% (2) = 2. \r\n", "2"},
        TypedCase{{"5", "X^Y", "(", "2", ")"}, "^ (2) = 2. \r\n", "2"},
        // A warning counts as a failure.
        TypedCase{{"(", "0", "X^Y", "0", ")"}, "(0^ 0) \r\n1. ; Warning: 0^0 replaced by 1 \r\n", "0"},
        TypedCase{{"(", "2", "-", "POSNEG", "3", ")"}, "(2+3) = 5. \r\n", "5"},
        TypedCase{{"(", "2", "*", "POSNEG", "3", ")"}, "(2*-3) = -6. \r\n", "-6"},
        TypedCase{{"(", "7", "MOD", "4", ")"}, "(7%4) = 3. \r\n", "3"},
        TypedCase{{"(", "3", "X^2", ")"}, "(3^2) = 9. \r\n", "9"},
        TypedCase{{"(", "E^X", "1", ")"}, "(2.7182818284590451^1) = 2.718281828459 \r\n", "2.718281828459"},
        TypedCase{{"(", "PI", ")"}, "(3.1415926535897931) = 3.14159265359 \r\n", "3.14159265359"},
        // The keys the parser has no name for type forms it reads.
        TypedCase{{"(", "1/X", "4", ")", ")"}, "(1/(4)) = 0.25 \r\n", "0.25"},
        TypedCase{{"(", "XSQRT3", "8", ")", ")"}, "((8)^(1/3)) = 2. \r\n", "2"},
        TypedCase{{"(", "8", "XSQRTY", "3", ")", ")"}, "(8^(1/3)) = 2. \r\n", "2"},
        TypedCase{{"(", "CONST:60009", "*", "100000", ")"}, "((6.479891*10^-5)*100000) = 6.479891 \r\n",
                  "6.479891"},
        TypedCase{{"(", "NPR", "2", ")"}, "(2) = 2. \r\n", "2"},
        TypedCase{{"(", "2", "+", ")"}, "(2+) \r\nSyntax error : Mathematic expression expected \r\n", "0"}));

// "(" and a function key each open a level, and SIN types "sin(", so this gives three open levels.
TEST_F(KeypadTest, OpenParenthesesAreCountedWhileTyping) {
  press({"(", "SIN", "(", "2"});
  EXPECT_EQ(keypad.openParentheses(), 3);
  EXPECT_EQ(keypad.typedExpression(), "(sin((2");
  EXPECT_EQ(liveLine(), "(sin((2");
  press({")"});
  EXPECT_EQ(keypad.openParentheses(), 2);
  EXPECT_EQ(liveLine(), "(sin((2)");
  // Typing leaves the display alone.
  EXPECT_EQ(engine.display(), "0.");
}

// The live line is written by adding each key's text while nothing else touched the tape;
// after every key it must still read exactly as the expression.
TEST_F(KeypadTest, TheLiveLineFollowsEveryKeyOfALongExpression) {
  // Each group of ten keys opens two levels, with "(" and SIN, and closes one, so 300 groups end
  // 300 levels deep.
  std::vector<std::string_view> keys;
  for (int level = 0; level < 300; ++level) {
    for (auto key : {"(", "2", "-", "POSNEG", "POSNEG", "SIN", "3", ")", "*", "POSNEG"}) keys.push_back(key);
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    pressToken(keys[i]);
    ASSERT_EQ(liveLine(), keypad.typedExpression()) << "after key " << i;
  }
  // CE drops the deep expression, and a new "(" then starts a short one that "=" evaluates alone.
  press({"5", "CE", "(", "7"});
  EXPECT_EQ(liveLine(), keypad.typedExpression());
  press({"="});
  EXPECT_TRUE(tape().ends_with("(7) = 7. \r\n")) << tape().substr(tape().size() - 40);
}

// With nothing open, ")" is ignored and the tape keeps only the typed entry.
TEST_F(KeypadTest, CloseParenthesisWithNothingOpenDoesNothing) {
  press({"7", ")"});
  EXPECT_EQ(engine.display(), "7.");
  EXPECT_EQ(tape(), "7.");
}

// Both clear keys drop the typed text and its levels, and the engine then computes normally.
TEST_F(KeypadTest, ClearKeysAbandonTheExpression) {
  for (std::string_view clear : {"C", "CE"}) {
    press({"(", "2", "+"});
    pressToken(clear);
    EXPECT_EQ(keypad.openParentheses(), 0) << clear;
    EXPECT_EQ(keypad.typedExpression(), "") << clear;
    press({"4", "+", "1", "="});
    EXPECT_EQ(engine.display(), "5") << clear;
  }
}

TEST_F(KeypadTest, AnExpressionResultIsTheNextOperand) {
  // The expression's 5 becomes the second operand of the pending "+", so the total is 10.
  press({"5", "+", "(", "2", "+", "3", ")", "="});
  EXPECT_EQ(engine.display(), "10");
  press({"(", "2", "*", "3", ")", "+", "1", "="});
  EXPECT_EQ(engine.display(), "7");
}

TEST_F(KeypadTest, TypedResultsGoToTheWindowParsersHistory) {
  // Each successful evaluation joins the history of the keypad's own parser, which ans reads.
  press({"(", "2", "+", "3", ")"});
  EXPECT_EQ(keypad.parser().Evaluate("ans(1)"), 5);
  press({"(", "1", "/", "0", ")"});
  EXPECT_EQ(keypad.parser().Evaluate("ans(2)"), 5);  // a failure adds nothing
}

// With exponent display on, the typed result shows in e form both on the tape and on the display.
TEST_F(KeypadTest, ExponentDisplayShowsTypedResultsWithE) {
  press({"F-E", "(", "2", "+", "3", ")"});
  EXPECT_TRUE(tape().ends_with("(2+3) = 5.000000e+00 \r\n")) << tape();
  EXPECT_EQ(engine.display(), "5.000000e+00");
}

TEST_F(KeypadTest, RegistersTypeTheirValuesInAFormTheParserReads) {
  // 1e20 prints as "1e+20", which the parser would read as 1.
  press({"10000000000", "X^2", "X", "(", "X", "+", "1", ")"});
  // The tape shows the register as "(1*10^20)" and the result printed in full.
  EXPECT_EQ(keypad.registerValue(Register::X), 1e20);
  EXPECT_TRUE(tape().ends_with("((1*10^20)+1) = 100000000000000000000. \r\n")) << tape();
  press({"2.5", "REG:B", "(", "REG:B", "*", "2", ")"});
  EXPECT_EQ(engine.display(), "5");
}

TEST_F(KeypadTest, AngleKeysSetTheParsersMode) {
  // An angle key sets the parser's mode at once: COS 0 in radians gives 1, SIN 100 in grads gives
  // 1, and ACOS 0 in degrees gives 90.
  press({"RAD"});
  EXPECT_EQ(keypad.parser().angleMode, parser::AngleMode::Radians);
  press({"(", "COS", "0", ")", ")", "GRAD", "(", "SIN", "100", ")", ")"});
  EXPECT_EQ(keypad.angleMode(), parser::AngleMode::Grads);
  EXPECT_EQ(engine.display(), "1");
  press({"DEG", "(", "ACOS", "0", ")", ")"});
  EXPECT_EQ(engine.display(), "90");
}

}  // namespace
}  // namespace zentivo::scientific
