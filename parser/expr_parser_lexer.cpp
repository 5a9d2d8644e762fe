// The lexer of CExprParser: single bytes in the classic character classes, plus the UTF-8
// form of the degree sign.
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "parser/expr_parser.h"
#include "parser/parser_exceptions.h"

namespace zentivo::parser {

namespace {

// Every byte falls in one class; GetToken dispatches on it, and Other bytes throw unless they
// begin the UTF-8 degree sign.
enum class CharClass : std::uint8_t { Other, Space, Operator, End, Digit, Point, Letter };

constexpr unsigned char kLatin1Degree = 0xB0;
constexpr unsigned char kUtf8DegreeLead = 0xC2;  // "°" is C2 B0 in UTF-8

constexpr std::array<CharClass, 256> makeCharClasses() {
  // Value-initialised entries are Other, the first enumerator, so every byte not listed below is
  // rejected.
  std::array<CharClass, 256> classes{};
  for (unsigned char c : std::string_view(" \t\n\v\f\r")) classes[c] = CharClass::Space;
  for (unsigned char c : std::string_view("!%()*+,-/=^")) classes[c] = CharClass::Operator;
  // Classing 0xB0 as an operator lets GetToken turn it into Token::Degree through the signed-char
  // cast.
  classes[kLatin1Degree] = CharClass::Operator;
  classes[static_cast<unsigned char>('\0')] = CharClass::End;
  classes[static_cast<unsigned char>(';')] = CharClass::End;  // the rest is a comment
  for (int c = '0'; c <= '9'; ++c) classes[c] = CharClass::Digit;
  classes[static_cast<unsigned char>('.')] = CharClass::Point;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = CharClass::Letter;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = CharClass::Letter;
  classes[static_cast<unsigned char>('_')] = CharClass::Letter;
  return classes;
}

constexpr std::array<CharClass, 256> kCharClasses = makeCharClasses();

// The unsigned cast keeps bytes above 0x7F at indexes 128 to 255 instead of negative ones.
CharClass classOf(char c) { return kCharClasses[static_cast<unsigned char>(c)]; }

// The standard decimal conversion of digits and at most one point: ".5" is 0.5, "5." is 5,
// a lone "." is 0; too many digits give infinity, too small a value 0.
double decimalValue(std::string_view digits) {
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Only a lone point reaches here with no digits, giving 0.
  if (error == std::errc::invalid_argument) return 0;
  if (error == std::errc::result_out_of_range) {
    // Out of range means overflow when the whole part has a nonzero digit, as with 400 nines,
    // giving infinity; otherwise it is underflow, as with "0." and 400 zeros before a 1, giving 0.
    const std::string_view wholePart = digits.substr(0, digits.find('.'));
    return wholePart.find_first_not_of('0') == std::string_view::npos ? 0.0 : HUGE_VAL;
  }
  return value;
}

// Bytes of the UTF-8 character starting at `text[start]`; 1 for a byte that starts none.
std::size_t utf8CharacterLength(std::string_view text, std::size_t start) {
  const auto lead = static_cast<unsigned char>(text[start]);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                             : lead >= 0xE0                 ? 3
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                                                            : 1;
  // Leads from 0xF5 up were given length 3 above but are refused here, as are characters cut off
  // by the end of the text.
  if (lead > 0xF4 || start + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[start + i]);
    // Each continuation byte must lie in 0x80 to 0xBF: C3 A9 gives 2, C3 41 gives 1.
    if (next < 0x80 || next > 0xBF) return 1;
  }
  return length;
}

}  // namespace

CExprParser::Token CExprParser::GetToken() {
  const std::string_view text = expressionText_;
  currentToken_ = Token::End;
  // endFlag_ is set once a token has used the last character, so later calls return End without
  // scanning.
  if (text.empty() || endFlag_) return currentToken_;
  while (position_ < text.size() && classOf(text[position_]) == CharClass::Space) ++position_;
  if (position_ >= text.size()) return currentToken_;  // the end flag stays clear here

  const std::size_t start = position_;
  const char c = text[position_++];
  if (position_ >= text.size()) endFlag_ = true;

  switch (classOf(c)) {
    case CharClass::Operator:
      // The signed-char cast maps each ASCII operator to its own code and 0xB0 to -80, which is
      // Token::Degree.
      currentToken_ = static_cast<Token>(static_cast<signed char>(c));
      break;
    case CharClass::End:
      // A NUL or ';' gives End; every grammar level stops on End, so the rest of the text is never
      // parsed.
      break;
    case CharClass::Digit:
    case CharClass::Point:
      currentToken_ = ReadNumber(start, c == '.');
      break;
    case CharClass::Letter:
      currentToken_ = ReadIdentifier(start);
      break;
    case CharClass::Space:
    case CharClass::Other:
      // Only C2 followed by B0 is accepted here, as one Degree token; any other byte of these
      // classes throws.
      if (static_cast<unsigned char>(c) == kUtf8DegreeLead && position_ < text.size() &&
          static_cast<unsigned char>(text[position_]) == kLatin1Degree) {
        if (++position_ >= text.size()) endFlag_ = true;
        currentToken_ = Token::Degree;
        break;
      }
      ThrowUnexpectedCharacter(start);
  }
  return currentToken_;
}

// Reads digits and at most one point; 1.2.3 throws at the second point, and an exponent is not
// part of a number, so 1e3 reads 1 followed by the identifier e3.
CExprParser::Token CExprParser::ReadNumber(std::size_t start, bool startsWithPoint) {
  const std::string_view text = expressionText_;
  bool seenPoint = startsWithPoint;
  while (position_ < text.size()) {
    const CharClass next = classOf(text[position_]);
    if (next == CharClass::Point) {
      if (seenPoint) throw CDigitExpectedException(ErrorPosition());
      seenPoint = true;
    } else if (next != CharClass::Digit) {
      break;
    }
    ++position_;
  }
  if (position_ >= text.size()) endFlag_ = true;
  numberValue_ = decimalValue(text.substr(start, position_ - start));
  return Token::Number;
}

CExprParser::Token CExprParser::ReadIdentifier(std::size_t start) {
  const std::string_view text = expressionText_;
  while (position_ < text.size()) {
    const CharClass next = classOf(text[position_]);
    if (next != CharClass::Letter && next != CharClass::Digit) break;
    ++position_;
  }
  if (position_ >= text.size()) endFlag_ = true;
  // The identifier is kept as a span of expressionText_, valid until the next Reset replaces the
  // text.
  identifierStart_ = start;
  identifierLength_ = position_ - start;
  return Token::Identifier;
}

void CExprParser::ThrowUnexpectedCharacter(std::size_t start) {
  // A multi-byte UTF-8 character is reported whole, so the message stays valid text.
  const std::size_t length = utf8CharacterLength(expressionText_, start);
  // Moving past the whole character before throwing makes the reported position the one after it:
  // in 2# it is 2.
  position_ = start + length;
  currentToken_ = Token::End;
  throw CUnexpectedCharacterException(std::string_view(expressionText_).substr(start, length),
                                      ErrorPosition());
}

}  // namespace zentivo::parser
