/*
 * Tests user formulas. SubstituteLetter puts a value in place of one letter only where its
 * neighbours are delimiters. substituteRegisters lower-cases the text and fills in every letter
 * register. runFormula evaluates the result with the caller's parser and returns text with "=" and
 * the value or error. checkBeforeStoring and CheckFormula evaluate a formula with every register
 * at 1, refusing texts that are too short or too long.
 */
#include <gtest/gtest.h>

#include <string>

#include "scientific/user_formula.h"

namespace zentivo::scientific {
namespace {

struct SubstitutionCase {
  const char* name;
  const char* text;
  char letter;
  double value;
  const char* expected;
};

class SubstituteLetterTest : public ::testing::TestWithParam<SubstitutionCase> {};

// A letter is replaced only when both neighbours are a text end, an operator character or a degree
// sign in UTF-8 or Latin-1. Blanks, letters and digits do not count. Values print with up to
// twelve decimals, losing trailing zeros and the point, so 1e-13 becomes "0".
TEST_P(SubstituteLetterTest, ReplacesOnlyStandaloneLetters) {
  const SubstitutionCase& c = GetParam();
  EXPECT_EQ(SubstituteLetter(c.text, c.letter, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubstituteLetterTest,
    ::testing::Values(
        SubstitutionCase{"AtBothEnds", "x^2+x", 'x', 3, "3^2+3"},
        SubstitutionCase{"InsideAFunctionCall", "exp(x)", 'x', 2, "exp(2)"},
        SubstitutionCase{"BlanksAreNoDelimiters", "2 * x", 'x', 5, "2 * x"},
        SubstitutionCase{"LettersAndDigitsAreNoDelimiters", "xx+x2+2x+max(x,y)", 'x', 1, "xx+x2+2x+max(1,y)"},
        SubstitutionCase{"NegativeValue", "x^2", 'x', -2, "-2^2"},
        SubstitutionCase{"TrailingZerosAndPointGo", "x", 'x', 100, "100"},
        SubstitutionCase{"TwelveDecimals", "x", 'x', 1.0 / 3, "0.333333333333"},
        SubstitutionCase{"BelowTwelveDecimalsIsZero", "x", 'x', 1e-13, "0"},
        SubstitutionCase{"EveryOperatorDelimits", "!x%x(x)x*x+x,x-x/x=x^x", 'x', 7, "!7%7(7)7*7+7,7-7/7=7^7"},
        SubstitutionCase{"Utf8DegreeSignAfter", "sin(x\u00b0)", 'x', 30, "sin(30\u00b0)"},
        SubstitutionCase{"Latin1DegreeSignAround", "\xb0x\xb0", 'x', 1, "\xb0" "1\xb0"},
        SubstitutionCase{"OtherLetterUntouched", "a+b", 'x', 9, "a+b"}),
    [](const ::testing::TestParamInfo<SubstitutionCase>& testCase) { return std::string(testCase.param.name); });

// Sets X, Y and E and leaves the other registers as a default-built Registers holds them.
Registers registers(double x, double y, double e = 0) {
  Registers r;
  r[Register::X] = x;
  r[Register::Y] = y;
  r[Register::E] = e;
  return r;
}

TEST(SubstituteRegisters, LowerCasesThenPutsEveryRegisterInPlace) {
  // Letter index i gets i + 10, except E, which keeps 5.
  Registers r = registers(3, 1, 5);
  for (int i = 0; i < kLetterRegisterCount; ++i)
    if (letterRegister(i) != Register::E) r[letterRegister(i)] = i + 10;
  // Upper-case letters are read as lower case, so a to h become 10 to 17, except e, which stays 5,
  // and X and Y become 3 and 1.
  EXPECT_EQ(substituteRegisters("X^2+Y+a*B-c/d+E-f+g*h", r), "3^2+1+10*11-12/13+5-15+16*17");
}

struct RunCase {
  const char* name;
  const char* formula;
  Registers registers;
  bool success;
  const char* annotated;
};

class RunFormulaTest : public ::testing::TestWithParam<RunCase> {};

// The annotated text is the substituted formula, then "=", then the value or the parser's error
// text.
TEST_P(RunFormulaTest, AnnotatesTheSubstitutedFormula) {
  const RunCase& c = GetParam();
  parser::CExprParser parser;
  const auto result = runFormula(parser, c.registers, c.formula);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->success, c.success);
  EXPECT_EQ(result->annotated, c.annotated);
}

// "-2^2=4" shows that the value is put in without parentheses and that the parser takes -2^2 as 4.
// A blank next to x stops the substitution and leaves an undefined variable, and a warning counts
// as a failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunFormulaTest,
    ::testing::Values(
        RunCase{"SquarePlusY", "x^2+y", registers(3, 1), true, "3^2+1=10"},
        RunCase{"NegativeRegisterSquared", "x^2", registers(-2, 0), true, "-2^2=4"},
        RunCase{"LetterEIsRegisterE", "e*2", registers(0, 0, 5), true, "5*2=10"},
        RunCase{"UpperCaseFormula", "SQRT(X)", registers(16, 0), true, "sqrt(16)=4"},
        RunCase{"BlankBeforeLetterLeavesAVariable", "2 * x", registers(3, 0), false,
                "2 * x=Variable error : Undefined variable 'x'"},
        RunCase{"ErrorText", "x/y", registers(1, 0), false, "1/0=Mathematic error : Division by 0"},
        RunCase{"WarningCountsAsFailure", "x^y", registers(0, 0), false, "0^0=1 ; Warning: 0^0 replaced by 1"}),
    [](const ::testing::TestParamInfo<RunCase>& testCase) { return std::string(testCase.param.name); });

// The caller's parser defines x as 7, so an x left by substitution still evaluates, and the result
// goes into that parser's history.
TEST(RunFormula, UsesTheCallersParserVariablesAndHistory) {
  parser::CExprParser parser;
  parser.Evaluate("x=7");
  const auto result = runFormula(parser, registers(3, 0), "2 * x");
  ASSERT_TRUE(result && result->success);
  EXPECT_EQ(result->value, 14);
  EXPECT_EQ(parser.Evaluate("ans(1)"), 14);
}

TEST(RunFormula, EmptyFormulaDoesNothing) {
  parser::CExprParser parser;
  EXPECT_FALSE(runFormula(parser, registers(1, 1), "").has_value());
}

struct CheckCase {
  const char* name;
  const char* formula;
  bool passes;
  const char* resultText;
};

class CheckFormulaTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckFormulaTest, EvaluatesWithEveryRegisterOne) {
  const CheckCase& c = GetParam();
  const AnnotatedResult result = checkBeforeStoring(c.formula);
  EXPECT_EQ(result.success, c.passes);
  EXPECT_EQ(result.resultText, c.resultText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckFormulaTest,
    ::testing::Values(
        CheckCase{"SquarePlusY", "x^2+y", true, "2"},
        CheckCase{"EveryRegister", "X+Y+a+b+c+d+e+f+g+h", true, "10"},
        CheckCase{"DegreesWhateverTheWindow", "sin(30*x)", true, "0.5"},
        CheckCase{"ZeroPowerZeroWritten", "0^0", false, "1 ; Warning: 0^0 replaced by 1"},
        CheckCase{"RegisterPowerZero", "x^0", true, "1"},
        CheckCase{"BlankBeforeLetter", "2 * x", false, "Variable error : Undefined variable 'x'"},
        CheckCase{"SyntaxError", "x+(", false, "Syntax error : Mathematic expression expected"},
        CheckCase{"Empty", "", false, "A formula needs at least 2 characters."},
        CheckCase{"OneCharacter", "x", false, "A formula needs at least 2 characters."},
        CheckCase{"OneCharacterInBlanks", "  5\t", false, "A formula needs at least 2 characters."},
        CheckCase{"CommentAfterSemicolon", "1+1;note", true, "2"}),
    [](const ::testing::TestParamInfo<CheckCase>& testCase) { return std::string(testCase.param.name); });

TEST(CheckFormula, LongerThanTheFileKeepsIsRefused) {
  // "x+1;" plus 1020 characters makes exactly 1024, the limit; one more character is refused, even
  // though everything after ";" is never evaluated.
  const std::string longest = "x+1;" + std::string(1020, 'c');
  EXPECT_TRUE(checkBeforeStoring(longest).success);
  const AnnotatedResult tooLong = checkBeforeStoring(longest + "1");
  EXPECT_FALSE(tooLong.success);
  EXPECT_EQ(tooLong.resultText, "A formula can have at most 1024 characters.");
}

// Nothing carries over between checks: q set by the first is undefined in the second, and the
// history is empty for ans(1).
TEST(CheckFormula, EachCheckStartsWithAFreshParser) {
  EXPECT_TRUE(CheckFormula("q=5").success);
  EXPECT_EQ(CheckFormula("q+1").resultText, "Variable error : Undefined variable 'q'");
  EXPECT_EQ(CheckFormula("ans(1)").resultText, "Domain error : The answer requested was not found");
}

}  // namespace
}  // namespace zentivo::scientific
