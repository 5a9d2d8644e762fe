#pragma once
// CExprParser: evaluates one line of text such as "sin(30)+2^3" or "x=5" to a double,
// computing while it parses (recursive descent, no tree). Keeps named variables (with the
// constants pi and e), the 24 reserved function names and the history of past results.
// Failures throw the exceptions of parser_exceptions.h.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "parser/angle_mode.h"
#include "parser/answer_record.h"
#include "parser/function_library.h"

namespace zentivo::parser {

// Deepest nesting of parentheses, unary signs, function arguments, assignments and right
// operands of "^" and "%" that one evaluation accepts. Deeper input is refused as a
// syntax error ("Mathematic expression expected" where the next level would start)
// rather than exhausting the stack.
inline constexpr int kMaxNestingDepth = 256;

class CExprParser {
 public:
  CExprParser();
  virtual ~CExprParser() = default;
  CExprParser(const CExprParser&) = default;
  CExprParser& operator=(const CExprParser&) = default;
  CExprParser(CExprParser&&) = default;
  CExprParser& operator=(CExprParser&&) = default;

  // Evaluates one expression and records {text, value} at the front of the answer history.
  // Text after the first token that cannot continue the expression is ignored. On an
  // exception nothing is recorded, but completed assignments keep their new values.
  double Evaluate(std::string_view text);

  // The warning raised by the last evaluation, if any.
  bool HasWarning() const;
  std::string GetWarningMessage() const;

  void InitFunctions();  // the function-name list back to the 24 reserved names
  void InitVariables();  // forgets user variables; keeps only e and pi
  void ClearAnswers();   // empties the answer history

  // The unit of trigonometric arguments and inverse results; owners set it freely.
  AngleMode angleMode = AngleMode::Degrees;

 private:
  // The kind of the current token; an operator is its own character (as a signed byte).
  enum class Token : std::int32_t {
    Number = 0,
    Identifier = 1,
    End = 2,
    Factorial = '!',
    Percent = '%',
    OpenParenthesis = '(',
    CloseParenthesis = ')',
    Multiply = '*',
    Plus = '+',
    Comma = ',',
    Minus = '-',
    Divide = '/',
    Assign = '=',
    Caret = '^',
    Degree = -80,  // 0xB0, the degree sign of the Latin-1 code page
  };

  void Reset(std::string_view text);
  Token GetToken();
  Token ReadNumber(std::size_t start, bool startsWithPoint);
  Token ReadIdentifier(std::size_t start);
  [[noreturn]] void ThrowUnexpectedCharacter(std::size_t start);

  double Expression();
  double Term();
  double Power();
  double NestedPower();
  double Modulo();
  double Postfix();
  double Primary();
  double FunctionCall(std::string_view name);
  double VariableOrAssignment(std::string_view name);

  bool IsFunctionName(std::string_view name) const;
  std::string_view IdentifierText() const;
  std::int32_t ErrorPosition() const;

  double constantE_;
  double constantPi_;
  Token currentToken_ = Token::End;
  std::string expressionText_;
  std::size_t identifierStart_ = 0;  // the identifier text, as a span of expressionText_
  std::size_t identifierLength_ = 0;
  Warning warning_;
  double numberValue_ = 0.0;
  bool endFlag_ = false;
  std::size_t position_ = 0;  // index of the next character to read
  int nestingDepth_ = 0;
  std::vector<std::string> functionNames_;
  std::map<std::string, double, std::less<>> variables_;
  AnswerHistory answers_;
};

}  // namespace zentivo::parser
