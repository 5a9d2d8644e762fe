/*
 * Checks that every leaf exception, raised at position 7, yields its expected code and its
 * "<category> error : <message>" line, both through an exception pointer and, for one case, from
 * inside a catch block. Each table entry holds a factory that returns an exception_ptr, so leaves
 * of different types share one array. Three fallback inputs are also checked: a foreign exception,
 * a default base object and a null pointer each produce the same internal-error line.
 */
#include "parser/error_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "parser/parser_exceptions.h"

namespace zentivo::parser {
namespace {

struct LeafCase {
  std::function<std::exception_ptr()> raise;
  int code;
  const char* callerText;
};

// Captures the leading arguments by value and appends 7 as the position. For example,
// raising<CUnexpectedCharacterException>("#") builds CUnexpectedCharacterException("#", 7) on each
// call. The literal decays to const char* in the pack and converts to string_view at construction.
template <class Leaf, class... Args>
std::function<std::exception_ptr()> raising(Args... args) {
  return [=] { return std::make_exception_ptr(Leaf(args..., 7)); };
}

// Every leaf class: its code, and the line a caller shows (category text and message).
const LeafCase kLeaves[] = {
    {raising<CUnexpectedCharacterException>("#"), 1001, "Syntax error : Unexpected character '#'"},
    {raising<CDigitExpectedException>(), 1002, "Syntax error : Digit expected"},
    {raising<CClosingParenthesisExpectedException>(), 1003, "Syntax error : ')' expected"},
    {raising<CMathematicExpressionExpectedException>(), 1004,
     "Syntax error : Mathematic expression expected"},
    {raising<CDivisionByZeroException>(), 2001, "Mathematic error : Division by 0"},
    {raising<CNMustBePositiveException>(), 2002, "Mathematic error : 'n' must be positive"},
    {raising<CPMustBePositiveException>(), 2003, "Mathematic error : 'p' must be positive"},
    {raising<CPMustBeSmallerThanNException>(), 2004,
     "Mathematic error : 'p' must be smaller than 'n'"},
    {raising<CFactorialDefForPositiveIntsException>(), 2005,
     "Mathematic error : A factorial is defined for positive integers"},
    {raising<CParameterOutOfRangeException>(), 2006, "Mathematic error : Parameter out of range"},
    {raising<CMathParameterMustBePositiveException>(), 2007,
     "Mathematic error : Parameter must be positive"},
    {raising<CMathParameterMustBeAnIntegerException>(), 2008,
     "Mathematic error : Parameter must be an integer"},
    {raising<CUnknownFunctionCalledException>("foo"), 3001,
     "Function error : Unknown function called ('foo')"},
    {raising<CImplicitMultiplicationException>(), 3002,
     "Function error : Implicit multiplication not supported"},
    {raising<CIllegalUseOfFunctionNameException>("sin"), 3003,
     "Function error : Illegal use of function name ('sin')"},
    {raising<CTooFewParametersException>(), 4001,
     "Parameter error : Too few parameters. ',' expected"},
    {raising<CTooManyParametersException>(), 4002,
     "Parameter error : Too many parameters. ')' expected"},
    {raising<CConstantAssignmentException>("pi"), 5001,
     "Variable error : Cannot assign a constant ('pi')"},
    {raising<CLiteralAssignmentException>(), 5002, "Variable error : Cannot assign a literal"},
    {raising<CUndefinedVariableException>("x"), 5003, "Variable error : Undefined variable 'x'"},
    {raising<CAnswerRequestedNotFoundException>(), 6001,
     "Domain error : The answer requested was not found"},
    {raising<CDomParameterMustBePositiveException>(), 6002,
     "Domain error : The answer requested was not found"},
    {raising<CDomParameterMustBeAnIntegerException>(), 6003,
     "Domain error : The answer requested was not found"},
    {raising<CFunctionNotSupportedException>("sum"), 9001,
     "Parser error : Warning: Function not supported yet ('sum')"},
};

// parserErrorText may consume only the pointer, so the pointer is then rethrown to read code and
// position back. This also confirms that each leaf can be caught as the base.
TEST(ParserErrorText, EveryLeafShowsItsCategoryAndMessage) {
  for (const LeafCase& leaf : kLeaves) {
    const std::exception_ptr error = leaf.raise();
    EXPECT_EQ(parserErrorText(error), leaf.callerText);
    // If a leaf did not derive from CExprParserException, the rethrow would escape the loop and
    // fail the test.
    try {
      std::rethrow_exception(error);
    } catch (const CExprParserException& e) {
      EXPECT_EQ(e.code, leaf.code) << leaf.callerText;
      EXPECT_EQ(e.position, 7) << leaf.callerText;
    }
  }
}

// Here the text comes from the exception currently being handled rather than from a passed
// pointer. The position 3 does not appear in it.
TEST(ParserErrorText, WorksInsideACatchBlock) {
  try {
    throw CDivisionByZeroException(3);
  } catch (...) {
    EXPECT_EQ(currentParserErrorText(), "Mathematic error : Division by 0");
  }
}

// Three unrelated inputs fall back to one line: a non-parser exception, a base object that belongs
// to no category, and a null exception_ptr.
TEST(ParserErrorText, AnythingElseIsAnInternalError) {
  EXPECT_EQ(parserErrorText(std::make_exception_ptr(std::runtime_error("boom"))),
            "Unknown parser internal error");
  EXPECT_EQ(parserErrorText(std::make_exception_ptr(CExprParserException())),
            "Unknown parser internal error");
  EXPECT_EQ(parserErrorText(nullptr), "Unknown parser internal error");
}

// Pins the sentinel values a default base carries. The previous test relies on such an object
// counting as an internal error.
TEST(ParserErrorText, DefaultExceptionHasNoCodeMessageOrPosition) {
  const CExprParserException none;
  EXPECT_EQ(none.code, -1);
  EXPECT_EQ(none.message, "");
  EXPECT_EQ(none.position, -1);
}

}  // namespace
}  // namespace zentivo::parser
