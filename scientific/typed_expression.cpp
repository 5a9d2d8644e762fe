/*
 * Collects a bracketed expression typed key by key, with a stack of closing texts, one per open
 * level; closeLevel pops that stack and appends the text it took. evaluateTypedExpression hands
 * everything after the first "(" to the parser, and finishedTapeText builds the tape line from the
 * text and the result. keepAtMost lowers the mark of how much text is still as last shown. Any
 * edit that rewrites text instead of appending to it makes the tape redraw from that point.
 */
#include "scientific/typed_expression.h"

#include <algorithm>

#include "parser/error_text.h"
#include "scientific/number_text.h"

namespace zentivo::scientific {
namespace {

using core::PendingOp;

// Only ASCII A to Z are lowered, and every other byte passes through unchanged, so the result does
// not depend on the locale.
std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

// "%.12f" with the trailing zeros after the point removed; the point itself stays.
std::string fixedResultText(double value) {
  std::string text = fixedText(value, 12);
  // A text without a point keeps its zeros, since they belong to the integer part;
  // "2.500000000000" becomes "2.5" and "5.000000000000" becomes "5.".
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  return text;
}

}  // namespace

void TypedExpression::openParenthesis(PendingOp pending) {
  // Only the first "(" writes the label: the text is replaced and the shown mark drops to 0. A
  // nested "(" only appends.
  if (!typing()) {
    keepAtMost(0);
    switch (pending) {
      case PendingOp::Add: text_ = "+ "; break;
      case PendingOp::Subtract: text_ = "- "; break;
      case PendingOp::Multiply: text_ = "* "; break;
      case PendingOp::Divide: text_ = "/ "; break;
      case PendingOp::Modulo: text_ = "% "; break;
      case PendingOp::Power: text_ += "^ "; break;
      default: break;
    }
  }
  openLevel("(", ")");
}

void TypedExpression::openLevel(std::string_view text, std::string_view closingText) {
  text_ += text;
  closingTexts_.emplace_back(closingText);
}

void TypedExpression::append(std::string_view text) { text_ += text; }

void TypedExpression::flipSign() {
  if (text_.ends_with('-') || text_.ends_with('+')) {
    // The last shown character is rewritten in place, so the mark must drop below it; "2*-"
    // becomes "2*+".
    keepAtMost(text_.size() - 1);
    text_.back() = text_.back() == '-' ? '+' : '-';
  } else {
    text_ += '-';
  }
}

bool TypedExpression::closeLevel() {
  if (!typing()) return false;
  // With no level open, nothing changes and the result is false. The closing text is moved out
  // before the pop.
  const std::string closing = std::move(closingTexts_.back());
  closingTexts_.pop_back();
  // Only an inner level's closing text is appended; the outermost ")" is left to finishedTapeText.
  // With "(sin(30" on two levels, the first call gives "(sin(30)" and false, and the second gives
  // true.
  if (typing()) {
    text_ += closing;
    return false;
  }
  return true;
}

void TypedExpression::closeInnerLevels() {
  while (openCount() > 1) closeLevel();
}

void TypedExpression::clear() {
  keepAtMost(0);
  text_.clear();
  closingTexts_.clear();
}

TypedResult evaluateTypedExpression(parser::CExprParser& parser, std::string_view text, bool exponentDisplay) {
  const auto open = text.find('(');
  // Without a "(" there is nothing to evaluate, and the error text is empty.
  if (open == std::string_view::npos) return {.success = false, .resultText = {}};
  const std::string expression = lowerCase(text.substr(open + 1));
  try {
    const double value = parser.Evaluate(expression);
    std::string resultText = exponentDisplay ? exponentText(value) : fixedResultText(value);
    // A warning keeps the value in the text but makes success false, so the tape puts it on its
    // own line.
    if (parser.HasWarning()) return {.success = false, .resultText = resultText + " ; " + parser.GetWarningMessage()};
    return {.success = true, .resultText = resultText};
  } catch (...) {
    return {.success = false, .resultText = parser::currentParserErrorText()};
  }
}

std::string finishedTapeText(std::string_view text, const TypedResult& result) {
  std::string tape(text);
  if (result.success)
    tape += ") = " + result.resultText + " \r\n";
  else
    tape += ") \r\n" + result.resultText + " \r\n";
  return tape;
}

}  // namespace zentivo::scientific
