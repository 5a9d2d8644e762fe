/*
 * Evaluates an expression while parsing it: each grammar level, from Expression down to Primary,
 * returns a double and leaves the token after its operand current, so no tree is built. Precedence
 * from loosest is + and -, then * and /, then ^, then %, then postfix degree signs and factorials,
 * then numbers, parentheses, unary signs and names. The token, read position, end flag, nesting
 * depth and warning are object state shared by all levels, so Evaluate must Reset before parsing.
 * Results enter the answer history only after a whole evaluation succeeds, while an assignment
 * takes effect as soon as its value is computed.
 */
#include "parser/expr_parser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "parser/parser_exceptions.h"

namespace zentivo::parser {

namespace {

constexpr double kE = 2.718281828459045;
constexpr double kPi = 3.141592653589793;

// Counts one level of recursion for as long as it lives; refuses to go past the limit so
// that hostile input cannot exhaust the stack.
class NestingLevel {
 public:
  // The throw comes before the increment, and a constructor that throws runs no destructor, so the
  // depth stays balanced when a level is refused.
  NestingLevel(int& depth, std::int32_t position) : depth_(depth) {
    if (depth_ >= kMaxNestingDepth) throw CMathematicExpressionExpectedException(position);
    ++depth_;
  }
  ~NestingLevel() { --depth_; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;

 private:
  int& depth_;
};

}  // namespace

// The constants are kept in members so InitVariables can restore e and pi; Reset with empty text
// leaves the lexer at its end state.
CExprParser::CExprParser() : constantE_(kE), constantPi_(kPi) {
  Reset({});
  InitFunctions();
  InitVariables();
  ClearAnswers();
}

double CExprParser::Evaluate(std::string_view text) {
  Reset(text);
  const double value = Expression();
  // Recorded only once Expression returns, so a thrown error leaves the history unchanged; ans(1)
  // in the next evaluation reads this value.
  answers_.push_front(AnswerRecord{std::string(text), value});
  return value;
}

bool CExprParser::HasWarning() const { return warning_.raised; }

std::string CExprParser::GetWarningMessage() const { return warning_.message; }

// Calls are recognised by this list but run from the function table, so a listed name missing from
// the table fails only as an unknown function once its parenthesis is read.
void CExprParser::InitFunctions() {
  functionNames_.assign(kReservedFunctionNames.begin(), kReservedFunctionNames.end());
}

void CExprParser::InitVariables() {
  variables_.clear();
  variables_.emplace("e", constantE_);
  variables_.emplace("pi", constantPi_);
}

void CExprParser::ClearAnswers() { answers_.clear(); }

void CExprParser::Reset(std::string_view text) {
  currentToken_ = Token::End;
  expressionText_.assign(text);
  identifierStart_ = 0;
  identifierLength_ = 0;
  warning_ = {};
  numberValue_ = 0.0;
  endFlag_ = false;
  position_ = 0;
  nestingDepth_ = 0;
}

double CExprParser::Expression() {
  double value = Term();
  // The operator is consumed by the GetToken in the next operand's Primary; looping keeps it
  // left-associative, so 1-2-3 is (1-2)-3, which is -4.
  while (currentToken_ == Token::Plus || currentToken_ == Token::Minus) {
    const bool add = currentToken_ == Token::Plus;
    const double right = Term();
    value = add ? value + right : value - right;
  }
  // Only a plain name may stand left of "=", and Primary has taken those already.
  if (currentToken_ == Token::Assign) throw CLiteralAssignmentException(ErrorPosition());
  return value;
}

double CExprParser::Term() {
  double value = Power();
  while (currentToken_ == Token::Multiply || currentToken_ == Token::Divide) {
    const bool divide = currentToken_ == Token::Divide;
    const double right = Power();
    if (!divide) {
      value *= right;
    } else if (right == 0) {
      throw CDivisionByZeroException(ErrorPosition());
    } else {
      value /= right;
    }
  }
  return value;
}

double CExprParser::Power() {
  double value = Modulo();
  while (currentToken_ == Token::Caret) {
    const double right = NestedPower();  // right-associative: 2^3^2 is 2^9
    // power raises the shared warning for 0^0 and returns 1.
    value = power(value, right, warning_);
  }
  return value;
}

double CExprParser::NestedPower() {
  // Each right operand of ^ or % costs a nesting level here on top of the one its Primary costs.
  const NestingLevel level(nestingDepth_, ErrorPosition());
  return Power();
}

double CExprParser::Modulo() {
  double value = Postfix();
  while (currentToken_ == Token::Percent) {
    // The right operand binds like an exponent: a%b^c is a%(b^c), a%b%c is a%(b%c).
    const double right = NestedPower();
    if (right == 0) throw CDivisionByZeroException(ErrorPosition());
    // std::fmod keeps the left operand's sign: -7%3 is -1.
    value = std::fmod(value, right);
  }
  return value;
}

double CExprParser::Postfix() {
  double value = Primary();
  for (;;) {
    switch (currentToken_) {
      case Token::Degree:
        GetToken();
        value *= kPi / 180;  // always degrees to radians, whatever the angle mode
        break;
      case Token::Number:
        // Primary leaves a number current; a second number right after it ("2 3") is
        // skipped the same way and takes no part in the result.
        GetToken();
        break;
      case Token::Factorial:
        GetToken();
        // Factorials chain left to right: 3!! is (3!)! = 720.
        value = factorial(value, ErrorPosition());
        break;
      default:
        return value;
    }
  }
}

double CExprParser::Primary() {
  // Every operand counts a level, so deep parentheses or long runs of unary signs such as ----1
  // are bounded too.
  const NestingLevel level(nestingDepth_, ErrorPosition());
  switch (GetToken()) {
    case Token::Number:
      return numberValue_;
    case Token::OpenParenthesis: {
      const double value = Expression();
      if (currentToken_ != Token::CloseParenthesis) {
        throw CClosingParenthesisExpectedException(ErrorPosition());
      }
      GetToken();
      return value;
    }
    case Token::Plus:
      return Primary();
    case Token::Minus:
      return -Primary();  // binds tighter than everything: -2^2 is 4
    case Token::Identifier: {
      const std::string_view name = IdentifierText();
      // Reserved names always parse as calls, so a variable can never be read or assigned under a
      // function's name; sin=3 fails as illegal use of a function name.
      return IsFunctionName(name) ? FunctionCall(name) : VariableOrAssignment(name);
    }
    default:
      throw CMathematicExpressionExpectedException(ErrorPosition());
  }
}

double CExprParser::FunctionCall(std::string_view name) {
  if (GetToken() != Token::OpenParenthesis) {
    throw CIllegalUseOfFunctionNameException(name, ErrorPosition());
  }
  const FunctionDefinition* function = findFunction(name);
  if (function == nullptr) throw CUnknownFunctionCalledException(name, ErrorPosition());

  FunctionArguments arguments{};
  // The comma between arguments is consumed by the next Expression's first GetToken; any other
  // token before the last argument means too few parameters.
  for (std::size_t i = 0; i < function->argumentCount; ++i) {
    arguments[i] = Expression();
    const bool moreExpected = i + 1 < function->argumentCount;
    if (moreExpected && currentToken_ != Token::Comma) {
      throw CTooFewParametersException(ErrorPosition());
    }
  }
  // The function runs before the closing parenthesis is checked, so its own errors win: sqrt(-1
  // reports the negative argument, not the missing parenthesis.
  const double result =
      function->compute(arguments, FunctionCallContext{ErrorPosition(), angleMode, answers_});
  if (currentToken_ == Token::CloseParenthesis) {
    GetToken();
    return result;
  }
  if (currentToken_ == Token::Comma) throw CTooManyParametersException(ErrorPosition());
  throw CClosingParenthesisExpectedException(ErrorPosition());
}

double CExprParser::VariableOrAssignment(std::string_view name) {
  GetToken();
  if (currentToken_ == Token::OpenParenthesis) {
    throw CImplicitMultiplicationException(ErrorPosition());
  }
  if (currentToken_ == Token::Assign) {
    // Only the names pi and e are refused; assigning to any other name creates or overwrites it.
    if (name == "pi" || name == "e") throw CConstantAssignmentException(name, ErrorPosition());
    // The whole rest is the value (x=y=3 sets both); it is stored at once, so it stays even
    // if the text fails further on.
    const double value = Expression();
    variables_.insert_or_assign(std::string(name), value);
    return value;
  }
  // The transparent std::less<> comparator lets the string_view look up the map without building a
  // std::string.
  const auto found = variables_.find(name);
  if (found == variables_.end()) throw CUndefinedVariableException(name, ErrorPosition());
  return found->second;
}

bool CExprParser::IsFunctionName(std::string_view name) const {
  return std::find(functionNames_.begin(), functionNames_.end(), name) != functionNames_.end();
}

std::string_view CExprParser::IdentifierText() const {
  return std::string_view(expressionText_).substr(identifierStart_, identifierLength_);
}

std::int32_t CExprParser::ErrorPosition() const {
  constexpr auto kLargest = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  // Positions past the int32 range clamp to its maximum instead of wrapping negative.
  return static_cast<std::int32_t>(std::min(position_, kLargest));
}

}  // namespace zentivo::parser
