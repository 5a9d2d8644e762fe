/*
 * Declares a two-level exception hierarchy: one base that holds a numeric code, message text and
 * input position, seven category classes beneath it, and one leaf class per error condition. The
 * base and category constructors that set code and text are protected. Outside the hierarchy, code
 * can therefore create only a leaf or an empty default base. Each leaf fixes its own code and text
 * and takes only the position, plus the offending name for some leaves. Catch handlers pick the
 * granularity: the base for any evaluator error, a category for one kind, a leaf for one
 * condition.
 */
#pragma once
// Errors of the expression evaluator. Thrown by value, caught by reference to one of the
// seven category classes; every object actually thrown is one of the leaf classes.
#include <cstdint>
#include <string>
#include <string_view>

namespace zentivo::parser {

// The fields are public, so handlers read them directly. A default-constructed object keeps code
// -1, an empty message and position -1. The tests expect a bare base object like that to be shown
// as "Unknown parser internal error".
class CExprParserException {
 public:
  CExprParserException() = default;
  // Being virtual makes the hierarchy polymorphic. dynamic_cast and typeid on a base reference
  // then see the leaf type, and destroying through a base pointer runs the leaf destructor.
  virtual ~CExprParserException() = default;

  // The leaf's fixed number, whose thousands digit names the category. It is -1 only on a
  // default-constructed object.
  std::int32_t code = -1;
  std::string message;
  std::int32_t position = -1;  // index of the next unread character when raised

 protected:
  // An inheriting constructor keeps the access it has here. The category classes'
  // using-declarations therefore leave it protected, and only derived classes can set code and
  // text.
  CExprParserException(std::int32_t errorCode, std::string text, std::int32_t at);
};

// Categories: each caller shows "<category> error : <message>" (see error_text.h).
class CSyntaxException : public CExprParserException {
 protected:
  using CExprParserException::CExprParserException;
};
class CMathematicException : public CExprParserException {
 protected:
  using CExprParserException::CExprParserException;
};
class CFunctionException : public CExprParserException {
 protected:
  using CExprParserException::CExprParserException;
};
class CParameterException : public CExprParserException {
 protected:
  using CExprParserException::CExprParserException;
};
class CVariableException : public CExprParserException {
 protected:
  using CExprParserException::CExprParserException;
};
class CDomainException : public CExprParserException {
 protected:
  using CExprParserException::CExprParserException;
};
// This category holds only 9001, the report of a function that is not supported yet.
class CParserException : public CExprParserException {
 protected:
  using CExprParserException::CExprParserException;
};

// Syntax: 1001-1004
class CUnexpectedCharacterException : public CSyntaxException {
 public:
  // The character arrives as text rather than a char, so a multi-byte UTF-8 sequence such as
  // "\xC3\xA9" is reported whole.
  CUnexpectedCharacterException(std::string_view character, std::int32_t at);
};
class CDigitExpectedException : public CSyntaxException {
 public:
  explicit CDigitExpectedException(std::int32_t at);
};
class CClosingParenthesisExpectedException : public CSyntaxException {
 public:
  explicit CClosingParenthesisExpectedException(std::int32_t at);
};
class CMathematicExpressionExpectedException : public CSyntaxException {
 public:
  explicit CMathematicExpressionExpectedException(std::int32_t at);
};

// Mathematic: 2001-2008
class CDivisionByZeroException : public CMathematicException {
 public:
  explicit CDivisionByZeroException(std::int32_t at);
};
class CNMustBePositiveException : public CMathematicException {
 public:
  explicit CNMustBePositiveException(std::int32_t at);
};
class CPMustBePositiveException : public CMathematicException {
 public:
  explicit CPMustBePositiveException(std::int32_t at);
};
class CPMustBeSmallerThanNException : public CMathematicException {
 public:
  explicit CPMustBeSmallerThanNException(std::int32_t at);
};
class CFactorialDefForPositiveIntsException : public CMathematicException {
 public:
  explicit CFactorialDefForPositiveIntsException(std::int32_t at);
};
class CParameterOutOfRangeException : public CMathematicException {
 public:
  explicit CParameterOutOfRangeException(std::int32_t at);
};
class CMathParameterMustBePositiveException : public CMathematicException {
 public:
  explicit CMathParameterMustBePositiveException(std::int32_t at);
};
class CMathParameterMustBeAnIntegerException : public CMathematicException {
 public:
  explicit CMathParameterMustBeAnIntegerException(std::int32_t at);
};

// Function: 3001-3003
class CUnknownFunctionCalledException : public CFunctionException {
 public:
  // name is echoed as written. The tests expect "x(2)" and "Sin(1)" to raise 3002 instead, so this
  // code is not what every unrecognised name before a parenthesis produces.
  CUnknownFunctionCalledException(std::string_view name, std::int32_t at);
};
class CImplicitMultiplicationException : public CFunctionException {
 public:
  explicit CImplicitMultiplicationException(std::int32_t at);
};
class CIllegalUseOfFunctionNameException : public CFunctionException {
 public:
  // The tests expect this when a reserved name has no parenthesised argument list, as in "sin 30",
  // "sin" or "sin=3".
  CIllegalUseOfFunctionNameException(std::string_view name, std::int32_t at);
};

// Parameter: 4001-4002
class CTooFewParametersException : public CParameterException {
 public:
  // The tests expect this when a call has fewer arguments than the function takes, as in logn(8)
  // or sum(1,2).
  explicit CTooFewParametersException(std::int32_t at);
};
class CTooManyParametersException : public CParameterException {
 public:
  // The tests expect this for more arguments than the function takes. It is raised even when the
  // closing parenthesis is missing, as in "sin(1,2".
  explicit CTooManyParametersException(std::int32_t at);
};

// Variable: 5001-5003
class CConstantAssignmentException : public CVariableException {
 public:
  // Raised for assigning to e or pi. The names are case-sensitive, so E and PI are ordinary
  // undefined variables (5003).
  CConstantAssignmentException(std::string_view name, std::int32_t at);
};
class CLiteralAssignmentException : public CVariableException {
 public:
  // Raised when the left side of "=" is anything but a bare name, including a parenthesised
  // constant such as (pi)=3.
  explicit CLiteralAssignmentException(std::int32_t at);
};
class CUndefinedVariableException : public CVariableException {
 public:
  // Raised for reading a name that was never assigned, or one dropped by InitVariables.
  CUndefinedVariableException(std::string_view name, std::int32_t at);
};

// Domain: 6001-6003, raised only by "ans"; the three share one message.
class CAnswerRequestedNotFoundException : public CDomainException {
 public:
  explicit CAnswerRequestedNotFoundException(std::int32_t at);
};
class CDomParameterMustBePositiveException : public CDomainException {
 public:
  explicit CDomParameterMustBePositiveException(std::int32_t at);
};
class CDomParameterMustBeAnIntegerException : public CDomainException {
 public:
  explicit CDomParameterMustBeAnIntegerException(std::int32_t at);
};

// Parser: 9001
class CFunctionNotSupportedException : public CParserException {
 public:
  CFunctionNotSupportedException(std::string_view name, std::int32_t at);
};

}  // namespace zentivo::parser
