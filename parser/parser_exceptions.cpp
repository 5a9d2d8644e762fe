/*
 * Builds every leaf exception by handing a fixed numeric code and message text to the protected
 * base constructor, which stores them with the position the thrower supplies. Messages that echo
 * the offending text (a character, a function name, a constant or variable name) are assembled by
 * a local helper that joins a prefix, the name and a suffix. Each category has its own thousand
 * (1xxx syntax through 6xxx domain, 9xxx parser), so a leaf's base class and the leading digit of
 * its code agree. The tests pin each code and each text exactly, so editing either changes what
 * callers display.
 */
#include "parser/parser_exceptions.h"

#include <utility>

namespace zentivo::parser {

namespace {

// Reserves the summed length first, so the three appends fit without reallocating. For before
// "Undefined variable '", part "x" and after "'" the result is "Undefined variable 'x'". part is
// inserted byte for byte, so a multi-byte UTF-8 character stays whole.
std::string quoted(std::string_view before, std::string_view part, std::string_view after) {
  std::string text;
  text.reserve(before.size() + part.size() + after.size());
  text.append(before).append(part).append(after);
  return text;
}

}  // namespace

// The category classes inherit this constructor, and every leaf reaches it through them. The text
// is moved in rather than copied, and position is stored exactly as given, with no range check.
CExprParserException::CExprParserException(std::int32_t errorCode, std::string text,
                                           std::int32_t at)
    : code(errorCode), message(std::move(text)), position(at) {}

// Every code and message text in one place, in code order.

CUnexpectedCharacterException::CUnexpectedCharacterException(std::string_view character,
                                                             std::int32_t at)
    : CSyntaxException(1001, quoted("Unexpected character '", character, "'"), at) {}
CDigitExpectedException::CDigitExpectedException(std::int32_t at)
    : CSyntaxException(1002, "Digit expected", at) {}
CClosingParenthesisExpectedException::CClosingParenthesisExpectedException(std::int32_t at)
    : CSyntaxException(1003, "')' expected", at) {}
CMathematicExpressionExpectedException::CMathematicExpressionExpectedException(std::int32_t at)
    : CSyntaxException(1004, "Mathematic expression expected", at) {}

// The tests expect this one code for 1/0, 5%0 and a logn whose second argument is 0.
CDivisionByZeroException::CDivisionByZeroException(std::int32_t at)
    : CMathematicException(2001, "Division by 0", at) {}
CNMustBePositiveException::CNMustBePositiveException(std::int32_t at)
    : CMathematicException(2002, "'n' must be positive", at) {}
CPMustBePositiveException::CPMustBePositiveException(std::int32_t at)
    : CMathematicException(2003, "'p' must be positive", at) {}
CPMustBeSmallerThanNException::CPMustBeSmallerThanNException(std::int32_t at)
    : CMathematicException(2004, "'p' must be smaller than 'n'", at) {}
// The tests expect this code for a negative operand such as (-1)!, and 2008 for a non-integer one
// such as 2.5!. 0! succeeds with 1.
CFactorialDefForPositiveIntsException::CFactorialDefForPositiveIntsException(std::int32_t at)
    : CMathematicException(2005, "A factorial is defined for positive integers", at) {}
CParameterOutOfRangeException::CParameterOutOfRangeException(std::int32_t at)
    : CMathematicException(2006, "Parameter out of range", at) {}
CMathParameterMustBePositiveException::CMathParameterMustBePositiveException(std::int32_t at)
    : CMathematicException(2007, "Parameter must be positive", at) {}
CMathParameterMustBeAnIntegerException::CMathParameterMustBeAnIntegerException(std::int32_t at)
    : CMathematicException(2008, "Parameter must be an integer", at) {}

CUnknownFunctionCalledException::CUnknownFunctionCalledException(std::string_view name,
                                                                 std::int32_t at)
    : CFunctionException(3001, quoted("Unknown function called ('", name, "')"), at) {}
CImplicitMultiplicationException::CImplicitMultiplicationException(std::int32_t at)
    : CFunctionException(3002, "Implicit multiplication not supported", at) {}
CIllegalUseOfFunctionNameException::CIllegalUseOfFunctionNameException(std::string_view name,
                                                                       std::int32_t at)
    : CFunctionException(3003, quoted("Illegal use of function name ('", name, "')"), at) {}

CTooFewParametersException::CTooFewParametersException(std::int32_t at)
    : CParameterException(4001, "Too few parameters. ',' expected", at) {}
CTooManyParametersException::CTooManyParametersException(std::int32_t at)
    : CParameterException(4002, "Too many parameters. ')' expected", at) {}

CConstantAssignmentException::CConstantAssignmentException(std::string_view name, std::int32_t at)
    : CVariableException(5001, quoted("Cannot assign a constant ('", name, "')"), at) {}
CLiteralAssignmentException::CLiteralAssignmentException(std::int32_t at)
    : CVariableException(5002, "Cannot assign a literal", at) {}
CUndefinedVariableException::CUndefinedVariableException(std::string_view name, std::int32_t at)
    : CVariableException(5003, quoted("Undefined variable '", name, "'"), at) {}

// The displayed line is identical for 6001, 6002 and 6003, so a caller that needs to tell them
// apart must read code.
CAnswerRequestedNotFoundException::CAnswerRequestedNotFoundException(std::int32_t at)
    : CDomainException(6001, "The answer requested was not found", at) {}
CDomParameterMustBePositiveException::CDomParameterMustBePositiveException(std::int32_t at)
    : CDomainException(6002, "The answer requested was not found", at) {}
CDomParameterMustBeAnIntegerException::CDomParameterMustBeAnIntegerException(std::int32_t at)
    : CDomainException(6003, "The answer requested was not found", at) {}

// Although its text begins with "Warning:", this is thrown like every other error, so the
// evaluation stops without a value. It is unrelated to the Warning struct that power fills for
// 0^0.
CFunctionNotSupportedException::CFunctionNotSupportedException(std::string_view name,
                                                               std::int32_t at)
    : CParserException(9001, quoted("Warning: Function not supported yet ('", name, "')"), at) {}

}  // namespace zentivo::parser
