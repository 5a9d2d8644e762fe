/*
 * Turns a user formula into text the parser can evaluate, and evaluates it. substituteRegisters
 * lower-cases the formula and replaces each standalone register letter by that register's value as
 * text, one letter per pass. EvaluateAndAnnotate runs the parser and builds both the result text
 * and the tape text. Storing a formula goes through storageProblem and then CheckFormula, which
 * puts 1 in every register and evaluates on a freshly set-up parser. A run uses the caller's
 * parser and the real registers.
 */
#include "scientific/user_formula.h"

#include "parser/error_text.h"
#include "parser/result_text.h"
#include "scientific/formula_texts.h"
#include "scientific/lower_case.h"
#include "settings/formula_store.h"

namespace zentivo::scientific {
namespace {

constexpr unsigned char kDegreeByte = 0xB0;      // the degree sign in Latin-1, and UTF-8's last byte of it
constexpr unsigned char kUtf8DegreeLead = 0xC2;  // "°" is C2 B0 in UTF-8

bool isOperator(char c) {
  return std::string_view("!%()*+,-/=^").find(c) != std::string_view::npos ||
         static_cast<unsigned char>(c) == kDegreeByte;
}

// At the start of the text, the letter counts as delimited on its left.
bool delimitedBefore(std::string_view text, std::size_t at) { return at == 0 || isOperator(text[at - 1]); }

// In UTF-8, "°" starts with C2, which isOperator does not list, so the two-byte sequence is
// checked here; in "x°", the x is still standalone.
bool delimitedAfter(std::string_view text, std::size_t at) {
  const std::size_t next = at + 1;
  if (next >= text.size() || isOperator(text[next])) return true;
  return static_cast<unsigned char>(text[next]) == kUtf8DegreeLead && next + 1 < text.size() &&
         static_cast<unsigned char>(text[next + 1]) == kDegreeByte;
}

// The letters of the registers, in the order they are put in place.
constexpr std::pair<char, Register> kRegisterLetters[] = {
    {'x', Register::X}, {'y', Register::Y}, {'a', Register::A}, {'b', Register::B}, {'c', Register::C},
    {'d', Register::D}, {'e', Register::E}, {'f', Register::F}, {'g', Register::G}, {'h', Register::H},
};

// The text as the settings file gives it back: line breaks become blanks, and blanks
// and tabs at both ends go.
std::string_view storedForm(std::string_view text, std::string& buffer) {
  // The returned view points into buffer, so the caller must keep buffer alive while it uses the
  // view.
  buffer.assign(text);
  for (char& c : buffer)
    if (c == '\r' || c == '\n') c = ' ';
  // Only blanks and tabs are trimmed, after line breaks have become blanks; "\r\nx\n" leaves "x",
  // one character long.
  std::string_view stored = buffer;
  while (!stored.empty() && (stored.front() == ' ' || stored.front() == '\t')) stored.remove_prefix(1);
  while (!stored.empty() && (stored.back() == ' ' || stored.back() == '\t')) stored.remove_suffix(1);
  return stored;
}

AnnotatedResult refused(std::string_view text, std::string message) {
  // A refusal has value 0, and its tape text is built the same way as a failed evaluation's: the
  // formula, "=", and the message.
  return {.success = false, .value = 0, .resultText = message, .annotated = std::string(text) + "=" + message};
}

}  // namespace

std::string SubstituteLetter(std::string_view text, char letter, double value) {
  // The number is formatted once, outside the loop over characters.
  const std::string number = parser::typedResultText(value);
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Neighbours are read from the original text, not from the growing result. With x = 1.5,
    // "x+xy" gives "1.5+xy", because the second x is followed by a letter.
    if (text[i] == letter && delimitedBefore(text, i) && delimitedAfter(text, i))
      result += number;
    else
      result += text[i];
  }
  return result;
}

std::string substituteRegisters(std::string_view formula, const Registers& registers) {
  std::string text = lowerCase(formula);
  // Each pass works on the output of the previous pass, so the text is scanned once per register
  // letter.
  for (const auto& [letter, r] : kRegisterLetters) text = SubstituteLetter(text, letter, registers[r]);
  return text;
}

AnnotatedResult EvaluateAndAnnotate(parser::CExprParser& parser, std::string_view text) {
  AnnotatedResult result;
  try {
    result.value = parser.Evaluate(text);
    result.resultText = parser::typedResultText(result.value);
    // The value and its text are kept even when there is a warning; only success stays false.
    if (parser.HasWarning())
      result.resultText += " ; " + parser.GetWarningMessage();
    else
      result.success = true;
  } catch (...) {
    // After an exception, value stays 0 and the text is the parser's current error line.
    result.resultText = parser::currentParserErrorText();
  }
  // The tape text is built on every path, failures included; "2+3" gives "2+3=5".
  result.annotated = std::string(text) + "=" + result.resultText;
  return result;
}

AnnotatedResult CheckFormula(std::string_view text) {
  Registers ones;
  // Setting every register to 1 lets any formula that names registers evaluate, so the check tests
  // syntax and functions only.
  for (const auto& [letter, r] : kRegisterLetters) ones[r] = 1;
  parser::CExprParser checker;
  checker.ClearAnswers();
  checker.InitVariables();
  checker.InitFunctions();
  checker.angleMode = parser::AngleMode::Degrees;
  return EvaluateAndAnnotate(checker, substituteRegisters(text, ones));
}

std::optional<std::string> storageProblem(std::string_view text) {
  // The stored message states the number 1024, so changing the limit must also change that
  // message.
  static_assert(settings::kLongestFormula == 1024, "the message names the limit");
  if (text.size() > settings::kLongestFormula) return std::string(formula_texts::kTooLong);
  std::string buffer;
  // The length is measured on the trimmed form, so " a " counts as one character and is refused.
  if (storedForm(text, buffer).size() < 2) return std::string(formula_texts::kTooShort);
  return std::nullopt;
}

AnnotatedResult checkBeforeStoring(std::string_view text) {
  if (auto problem = storageProblem(text)) return refused(text, std::move(*problem));
  return CheckFormula(text);
}

std::optional<AnnotatedResult> runFormula(parser::CExprParser& parser, const Registers& registers,
                                          std::string_view formula) {
  // Only a truly empty formula gives nothing; a formula made only of blanks is still evaluated.
  if (formula.empty()) return std::nullopt;
  return EvaluateAndAnnotate(parser, substituteRegisters(formula, registers));
}

}  // namespace zentivo::scientific
