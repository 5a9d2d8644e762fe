#pragma once
// The steps of a user formula: putting register values in place of its letters, the
// check a formula must pass before it is stored, and the annotated evaluation that both
// the check and a run use.
#include <optional>
#include <string>
#include <string_view>

#include "parser/angle_mode.h"
#include "parser/expr_parser.h"
#include "scientific/registers.h"

namespace zentivo::scientific {

// Replaces every standalone `letter` in text by the value as "%.12f" with trailing zeros
// and then a bare "." removed. A letter is standalone when the characters on both sides
// are absent or one of the parser's operators ! % ( ) * + , - / = ^ and the degree sign;
// blanks, letters and digits are not: in "exp(x)" only x is replaced, in "2 * x" nothing.
std::string SubstituteLetter(std::string_view text, char letter, double value);

// The formula in lower case with x, y and a to h replaced by the registers, in that order.
std::string substituteRegisters(std::string_view formula, const Registers& registers);

struct AnnotatedResult {
  bool success = false;
  double value = 0;
  // The value as "%.12f" trimmed, "<value> ; <warning>", or the error's one-line text:
  // what the message box shows on failure.
  std::string resultText;
  // The evaluated text, "=" and the result text: the tape line of a run.
  std::string annotated;
};

// Evaluates text with the parser; a warning counts as a failure.
AnnotatedResult EvaluateAndAnnotate(parser::CExprParser& parser, std::string_view text);

// The test evaluation of a formula being entered: lower-cased, every register letter 1,
// on a parser of its own set up afresh (degrees), so it never sees the window's variables.
AnnotatedResult CheckFormula(std::string_view text);

// What keeps a text from being stored so that it loads again as the same formula: more
// than kLongestFormula characters, or fewer than 2 once the file has trimmed its blanks.
std::optional<std::string> storageProblem(std::string_view text);

// The check of the panel's OK and of `zentivo formula add|edit|check`: the storage rule,
// then CheckFormula. On failure resultText is the message to show.
AnnotatedResult checkBeforeStoring(std::string_view text);

// Runs a formula on the registers with the given parser: lower case, registers in place,
// annotated evaluation. Nothing for an empty formula.
std::optional<AnnotatedResult> runFormula(parser::CExprParser& parser, const Registers& registers,
                                          std::string_view formula);

}  // namespace zentivo::scientific
