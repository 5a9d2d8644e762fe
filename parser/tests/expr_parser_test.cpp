/*
 * Drives the evaluator through a table of single expressions, each on a fresh parser in a chosen
 * angle mode, and checks either the returned double or the code of the thrown exception. Further
 * tests cover state that lives across calls on one parser: variables, the answer history and the
 * per-evaluation warning, plus the exact position and message an error carries. The nesting tests
 * check two limits: input nested deeper than kMaxNestingDepth is refused as a syntax error, while
 * very long but flat input is still evaluated.
 */
#include "parser/expr_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "parser/parser_exceptions.h"
#include "testing/case_name.h"

namespace zentivo::parser {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// 0 can mark a case that must return a value because every leaf code is 1001 or above.
constexpr int kSucceeds = 0;

struct EvaluationCase {
  const char* text;
  double value;   // expected value when errorCode is kSucceeds
  int errorCode;  // code of the exception expected otherwise
  AngleMode mode = AngleMode::Degrees;
  double tolerance = 0;  // 0: the exact double
};

// Lets gtest show a failing case as its quoted text instead of a byte dump of the struct.
std::ostream& operator<<(std::ostream& out, const EvaluationCase& c) {
  return out << '"' << c.text << '"';
}

// One expression on a fresh parser.
const EvaluationCase kCases[] = {
    // Numbers and the lexer
    {".5", 0.5, kSucceeds},
    {"5.", 5, kSucceeds},
    {".", 0, kSucceeds},
    {"007", 7, kSucceeds},
    {"1e3", 1, kSucceeds},  // no exponent notation: 1 then the name e3, which is skipped
    {"\t 1 \r\n", 1, kSucceeds},
    {"1.2.3", 0, 1002},
    {"..", 0, 1002},
    {"2#3", 0, 1001},
    {"3@", 0, 1001},
    {"x$", 0, 1001},
    {"\x01", 0, 1001},
    {"1 \xC3\xA9", 0, 1001},
    {"1;anything #$", 1, kSucceeds},
    {"30\xC2\xB0", 0.5235987755982988, kSucceeds},  // UTF-8 degree sign
    {"30\xB0", 0.5235987755982988, kSucceeds},      // Latin-1 degree sign
    {"30\xC2", 0, 1001},
    {"180\xC2\xB0", 3.141592653589793, kSucceeds, AngleMode::Radians},
    // What is left over is ignored
    {"2pi", 2, kSucceeds},
    {"2 3", 2, kSucceeds},
    {"2 3 + 1", 3, kSucceeds},
    {"2)", 2, kSucceeds},
    {"(1)(2)", 1, kSucceeds},
    // Grammar
    {"", 0, 1004},
    {"   ", 0, 1004},
    {"2+", 0, 1004},
    {"2*", 0, 1004},
    {"(", 0, 1004},
    {")", 0, 1004},
    {"a=", 0, 1004},
    {"(2", 0, 1003},
    {"2 + 3 * 4", 14, kSucceeds},
    {"8/2/2", 2, kSucceeds},
    {"8/2*4", 16, kSucceeds},
    {"2^3^2", 512, kSucceeds},
    {"-2^2", 4, kSucceeds},
    {"2*-3", -6, kSucceeds},
    {"+-+1", -1, kSucceeds},
    {"10%4", 2, kSucceeds},
    {"-7%3", -1, kSucceeds},
    {"2%3^2", 2, kSucceeds},  // 2%(3^2)
    {"7%5%3", 1, kSucceeds},  // 7%(5%3)
    {"2^3%2", 2, kSucceeds},  // 2^(3%2)
    {"1/0", 0, 2001},
    {"1/(1-1)", 0, 2001},
    {"5%0", 0, 2001},
    {"3!!", 720, kSucceeds},
    {"-3!", 0, 2005},
    // Names
    {"e", 2.718281828459045, kSucceeds},
    {"pi", 3.141592653589793, kSucceeds},
    {"x=y=3", 3, kSucceeds},
    {"x", 0, 5003},
    {"E", 0, 5003},
    {"PI", 0, 5003},
    {"pi=3", 0, 5001},
    {"e=1", 0, 5001},
    {"2=3", 0, 5002},
    {"(pi)=3", 0, 5002},
    {"x(2)", 0, 3002},
    {"Sin(1)", 0, 3002},
    {"sin 30", 0, 3003},
    {"sin=3", 0, 3003},
    {"sin", 0, 3003},
    {"logn(8)", 0, 4001},
    {"sin(1,2)", 0, 4002},
    {"sin(1,2", 0, 4002},
    {"sin(1", 0, 1003},
    {"logn(8,2", 0, 1003},
    {"sin(q)", 0, 5003},
    {"sum(1,2,3,4)", 0, 9001},
    {"sum(1,2,3,4", 0, 9001},  // computed before the closing parenthesis is checked
    {"product(1,2,3,4)", 0, 9001},
    {"sum(1,2)", 0, 4001},
    {"sum(1,2,3,q)", 0, 5003},
    // Trigonometry and the angle modes
    {"sin(30)", 0.5, kSucceeds, AngleMode::Degrees, 1e-15},
    {"cos(60)", 0.5, kSucceeds, AngleMode::Degrees, 1e-15},
    {"tan(45)", 1, kSucceeds, AngleMode::Degrees, 1e-15},
    {"sin(100)", 1, kSucceeds, AngleMode::Grads, 1e-15},
    {"asin(1)", 90, kSucceeds},
    {"acos(0)", 90, kSucceeds},
    {"atan(1)", 45, kSucceeds},
    {"atan(1000)", std::atan(1000.0) * 57.29577951308232, kSucceeds},
    {"acos(2)", 0, 2006},
    {"asin(-1.5)", 0, 2006},
    {"acos(200)", 0, 2006, AngleMode::Grads},  // checked before any conversion
    {"asin(1)", 1.5707963267948966, kSucceeds, AngleMode::Radians},
    {"asin(1)", 100, kSucceeds, AngleMode::Grads},
    {"asin(1)", 1.5707963267948966, kSucceeds, static_cast<AngleMode>(7)},
    {"sinh(180)", std::sinh(3.141592653589793), kSucceeds, AngleMode::Degrees, 1e-12},
    {"cosh(0)", 1, kSucceeds},
    {"tanh(0)", 0, kSucceeds},
    {"deg(pi)", 180, kSucceeds, AngleMode::Degrees},
    {"deg(pi)", 180, kSucceeds, AngleMode::Radians},
    {"deg(pi)", 180, kSucceeds, AngleMode::Grads},
    {"rad(180)", 3.141592653589793, kSucceeds, AngleMode::Degrees},
    {"rad(180)", 3.141592653589793, kSucceeds, AngleMode::Radians},
    {"rad(180)", 3.141592653589793, kSucceeds, AngleMode::Grads},
    // Other functions
    {"abs(-3)", 3, kSucceeds},
    {"exp(1)", std::exp(1.0), kSucceeds},
    {"exp(1000)", kInf, kSucceeds},
    {"ceil(1.2)", 2, kSucceeds},
    {"floor(-1.2)", -2, kSucceeds},
    {"sqrt(16)", 4, kSucceeds},
    {"sqrt(-1)", 0, 2007},
    {"ln(-1)", 0, 2007},
    {"log(-1)", 0, 2007},
    {"ln(0)", -kInf, kSucceeds},
    {"log(1000)", 3, kSucceeds},
    {"logn(8,2)", 3, kSucceeds},
    {"logn(8,0)", 0, 2001},
    {"logn(-8,2)", 0, 2007},
    {"logn(8,-2)", 0, 2007},
    {"logn(-8,0)", 0, 2007},  // the first argument is checked first
    {"0^0", 1, kSucceeds},
    {"0^2", 0, kSucceeds},
    {"(-8)^0.5", kNaN, kSucceeds},
    {"0!", 1, kSucceeds},
    {"1!", 1, kSucceeds},
    {"5!", 120, kSucceeds},
    {"170!", 7.257415615307994e306, kSucceeds, AngleMode::Degrees, 1e294},  // finite
    {"171!", kInf, kSucceeds},
    {"1e300!", 1, kSucceeds},  // 1, with the name e300 skipped
    {"(10^300)!", kInf, kSucceeds},
    {"2.5!", 0, 2008},
    {"(-1)!", 0, 2005},
    {"nap(5,2)", 20, kSucceeds},
    {"ncp(5,2)", 10, kSucceeds},
    {"ncp(5,5)", 1, kSucceeds},
    {"ncp(2,5)", 0, 2004},
    {"ncp(-1,0)", 0, 2002},
    {"ncp(-1,-1)", 0, 2002},
    {"ncp(5,-1)", 0, 2003},
    {"ncp(5.5,2)", 0, 2008},
    {"nap(5,2.5)", 0, 2008},
    {"nap(2,5)", 0, 2004},
    {"ans(1)", 0, 6001},
    {"ans(0)", 0, 6002},
    {"ans(1.5)", 0, 6003},
};

class EvaluationTest : public testing::TestWithParam<EvaluationCase> {};

// An error case must throw, and only its code is compared, with the message shown on mismatch.
// FAIL() returns from the test body, so a missing throw ends the case there.
TEST_P(EvaluationTest, GivesValueOrError) {
  const EvaluationCase& c = GetParam();
  CExprParser parser;
  parser.angleMode = c.mode;
  if (c.errorCode != kSucceeds) {
    try {
      parser.Evaluate(c.text);
      FAIL() << "no exception";
    } catch (const CExprParserException& e) {
      EXPECT_EQ(e.code, c.errorCode) << e.message;
    }
    return;
  }
  const double value = parser.Evaluate(c.text);
  // A NaN result is checked with isnan because NaN never compares equal, not even to itself. Cases
  // such as "(-8)^0.5" depend on this branch.
  if (std::isnan(c.value)) {
    EXPECT_TRUE(std::isnan(value)) << value;
  } else if (c.tolerance > 0) {
    EXPECT_NEAR(value, c.value, c.tolerance);
  } else {
    EXPECT_EQ(value, c.value);
  }
}

// Each instance is named by caseName from its text and index. gtest accepts only letters, digits
// and underscores in these names and needs them unique, while the texts include spaces, symbols,
// raw bytes and repeats.
INSTANTIATE_TEST_SUITE_P(EdgeCases, EvaluationTest, testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<EvaluationCase>& testCase) { return zentivo::test_names::caseName(testCase.param.text, testCase.index); });

// Returns the thrown exception as a base copy, which keeps code, message and position. If nothing
// is thrown, it records a non-fatal failure and returns a default object with code -1, so the
// caller's comparison fails as well.
CExprParserException errorOf(CExprParser& parser, const std::string& text) {
  try {
    parser.Evaluate(text);
  } catch (const CExprParserException& e) {
    return e;
  }
  ADD_FAILURE() << "no exception for " << text;
  return {};
}

// The position is the index just past what was read. In "2#3" the '#' sits at 1 and 2 is reported.
// In "1 \xC3\xA9+1" both bytes of the two-byte character are consumed, so 4 is reported. In
// "sum(1,2,3,4)" the error is reported only after the closing parenthesis, at 12.
TEST(ExprParserErrors, CarryTheNextUnreadPositionAndTheOffendingText) {
  // One parser serves every case. Each case fails and assigns nothing, so nothing carries over
  // between them.
  CExprParser parser;
  struct Expected {
    const char* text;
    std::int32_t position;
    const char* message;
  };
  const Expected cases[] = {
      {"2#3", 2, "Unexpected character '#'"},
      {"1 \xC3\xA9+1", 4, "Unexpected character '\xC3\xA9'"},  // the whole UTF-8 character
      {"(2", 2, "')' expected"},
      {"1.2.3", 3, "Digit expected"},
      {"1+x", 3, "Undefined variable 'x'"},
      {"2+pi=3", 5, "Cannot assign a constant ('pi')"},
      {"sin 30", 6, "Illegal use of function name ('sin')"},
      {"sum(1,2,3,4)", 12, "Warning: Function not supported yet ('sum')"},
  };
  for (const Expected& c : cases) {
    const CExprParserException error = errorOf(parser, c.text);
    EXPECT_EQ(error.position, c.position) << c.text;
    EXPECT_EQ(error.message, c.message) << c.text;
  }
}

// Variables live in the parser between Evaluate calls. InitVariables drops the user's variables,
// while e and pi stay readable.
TEST(ExprParserVariables, PersistAcrossEvaluationsAndResetWithInitVariables) {
  CExprParser parser;
  EXPECT_EQ(parser.Evaluate("x=5"), 5);
  EXPECT_EQ(parser.Evaluate("x*2"), 10);
  // The right side is read before the store, so 5 + 1 gives 6.
  EXPECT_EQ(parser.Evaluate("x=x+1"), 6);
  // Assignment is right-associative: y=3 is stored first, and its value 3 is then assigned to x.
  EXPECT_EQ(parser.Evaluate("x=y=3"), 3);
  EXPECT_EQ(parser.Evaluate("y"), 3);
  parser.InitVariables();
  EXPECT_EQ(errorOf(parser, "x").code, 5003);
  EXPECT_EQ(parser.Evaluate("pi"), 3.141592653589793);
}

// An assignment is stored once its own expression completes. In "y=4+" the right side never
// completes, so y stays undefined. In "(y=4)+" the parenthesised assignment finishes before the
// later syntax error, so y keeps 4.
TEST(ExprParserVariables, AssignmentSurvivesALaterFailureOnlyIfItCompleted) {
  CExprParser parser;
  EXPECT_EQ(errorOf(parser, "y=4+").code, 1004);
  EXPECT_EQ(errorOf(parser, "y").code, 5003);
  EXPECT_EQ(errorOf(parser, "(y=4)+").code, 1004);
  EXPECT_EQ(parser.Evaluate("y"), 4);
}

// ans(n) counts back from the newest result. Every successful evaluation, ans calls included, adds
// its value to the history.
TEST(ExprParserAnswers, AnsReadsBackSuccessfulResultsNewestFirst) {
  CExprParser parser;
  EXPECT_EQ(parser.Evaluate("2+3"), 5);
  EXPECT_EQ(parser.Evaluate("ans(1)"), 5);
  EXPECT_EQ(parser.Evaluate("ans(2)"), 5);  // history is now 5, 5, 5
  EXPECT_EQ(parser.Evaluate("7"), 7);
  // After 7 the history, newest first, is 7,5,5,5, so ans(4) is 5. That 5 is pushed as well, which
  // puts 7 second for ans(2).
  EXPECT_EQ(parser.Evaluate("ans(4)"), 5);
  EXPECT_EQ(parser.Evaluate("ans(2)"), 7);
}

// The failed "2+" leaves a single entry, so ans(2) is out of range (6001) while ans(1) still gives
// 1.
TEST(ExprParserAnswers, FailedEvaluationAddsNothingAndClearAnswersEmpties) {
  CExprParser parser;
  parser.Evaluate("1");
  EXPECT_EQ(errorOf(parser, "2+").code, 1004);
  EXPECT_EQ(errorOf(parser, "ans(2)").code, 6001);
  EXPECT_EQ(parser.Evaluate("ans(1)"), 1);
  parser.ClearAnswers();
  EXPECT_EQ(errorOf(parser, "ans(1)").code, 6001);
}

// Flag and message are cleared when an evaluation starts, not when it ends. So 0^2 clears them,
// while a failure after the 0^0 in "0^0+" keeps them. In 0^0+1 the 0^0 becomes 1, giving 2.
TEST(ExprParserWarning, ZeroToTheZeroWarnsForThatEvaluationOnly) {
  CExprParser parser;
  EXPECT_EQ(parser.Evaluate("0^0+1"), 2);
  EXPECT_TRUE(parser.HasWarning());
  EXPECT_EQ(parser.GetWarningMessage(), "Warning: 0^0 replaced by 1");
  EXPECT_EQ(parser.Evaluate("0^2"), 0);
  EXPECT_FALSE(parser.HasWarning());
  EXPECT_EQ(parser.GetWarningMessage(), "");
  // A failure later in the same text keeps the warning already raised.
  EXPECT_EQ(errorOf(parser, "0^0+").code, 1004);
  EXPECT_TRUE(parser.HasWarning());
}

// Nesting is bounded so that hostile input cannot overflow the stack.
std::string repeated(const std::string& piece, std::size_t count) {
  std::string text;
  // Builds count copies of piece, both to hit the nesting limit exactly and to make inputs of
  // 100000 tokens.
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// Pins the boundary: kMaxNestingDepth - 1 pairs of parentheses around 1 give 1 back, while
// kMaxNestingDepth pairs are refused with the generic 1004 rather than a dedicated error.
TEST(ExprParserNesting, AcceptsUpToTheLimitAndRefusesDeeperInput) {
  CExprParser parser;
  const auto depth = static_cast<std::size_t>(kMaxNestingDepth);
  const std::string deepest = repeated("(", depth - 1) + "1" + repeated(")", depth - 1);
  EXPECT_EQ(parser.Evaluate(deepest), 1);
  const std::string tooDeep = repeated("(", depth) + "1" + repeated(")", depth);
  EXPECT_EQ(errorOf(parser, tooDeep).code, 1004);
}

// Each input deepens the nesting through a different rule: parentheses, unary minus,
// right-associative ^ and %, chained assignment, or function calls. Each must end in 1004, caught
// through its category. Any other exception escapes and fails the test.
TEST(ExprParserNesting, HostileInputIsRefusedAsASyntaxError) {
  const std::string hostile[] = {
      repeated("(", 100000),        repeated("-", 100000) + "1",  repeated("2^", 100000) + "2",
      repeated("5%", 100000) + "3", repeated("x=", 100000) + "1", repeated("sin(", 100000),
  };
  for (const std::string& text : hostile) {
    CExprParser parser;
    try {
      parser.Evaluate(text);
      ADD_FAILURE() << "accepted " << text.substr(0, 10);
    } catch (const CSyntaxException& e) {
      EXPECT_EQ(e.code, 1004);
      EXPECT_EQ(e.message, "Mathematic expression expected");
    }
  }
}

// Length alone does not count as depth. 100000 chained additions, 100000 unread closing
// parentheses, 100000 postfix factorials and 50000 ignored trailing numbers are all evaluated.
TEST(ExprParserNesting, LongFlatInputIsEvaluated) {
  CExprParser parser;
  EXPECT_EQ(parser.Evaluate(repeated("1+", 100000) + "1"), 100001);
  EXPECT_EQ(parser.Evaluate("1" + repeated(")", 100000)), 1);
  EXPECT_EQ(parser.Evaluate("3" + repeated("!", 100000)), kInf);
  EXPECT_EQ(parser.Evaluate(repeated(" ", 100000) + "7" + repeated(" 8", 50000)), 7);
  // 400 nines overflow to infinity instead of failing, and a fraction with 400 leading zeros
  // underflows to 0.
  EXPECT_EQ(parser.Evaluate(repeated("9", 400)), kInf);
  EXPECT_EQ(parser.Evaluate("." + repeated("0", 400) + "1"), 0);
}

}  // namespace
}  // namespace zentivo::parser
