#pragma once
// An expression typed on the scientific keypad between "(" and its closing ")": the text
// collected so far and the levels still open. Evaluation goes to the window's parser.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/pending_operation.h"
#include "parser/expr_parser.h"

namespace zentivo::scientific {

class TypedExpression {
 public:
  bool typing() const { return !closingTexts_.empty(); }
  int openCount() const { return static_cast<int>(closingTexts_.size()); }
  const std::string& text() const { return text_; }

  // The "(" key. The first level starts the text with the engine's pending operation,
  // which only labels the tape line.
  void openParenthesis(core::PendingOp pending);
  // A key that opens a level: its text, which ends with "(", closed later by closingText.
  void openLevel(std::string_view text, std::string_view closingText);
  void append(std::string_view text);
  // The sign key: a trailing "-" becomes "+" and "+" becomes "-", else "-" is appended.
  void flipSign();

  // The ")" key: closes the innermost level; true when that was the last one, so the
  // text is ready for evaluate().
  bool closeLevel();
  // The "=" key: closes every level but the outermost.
  void closeInnerLevels();

  // Abandons the expression (C, CE), or ends it after its result went to the tape.
  void clear();

  // How much of the text is unchanged since markShown(): all of it, when keys only added
  // to the end, so the tape needs only the new tail.
  std::size_t unchangedSinceShown() const { return unchangedSinceShown_; }
  void markShown() { unchangedSinceShown_ = text_.size(); }

 private:
  void keepAtMost(std::size_t length) { unchangedSinceShown_ = std::min(unchangedSinceShown_, length); }

  std::string text_;
  std::size_t unchangedSinceShown_ = 0;
  std::vector<std::string> closingTexts_;  // one per open level, innermost last
};

struct TypedResult {
  bool success = false;
  std::string resultText;  // the value, or the error line on failure
};

// Evaluates the text after the first "(" in lower case. The value is "%.12f" with
// trailing zeros removed but the point kept ("5."), or "%e" when exponentDisplay is on;
// a warning makes it "<value> ; <warning>" and a failure.
TypedResult evaluateTypedExpression(parser::CExprParser& parser, std::string_view text, bool exponentDisplay);

// The tape text once the expression is evaluated: "(2+3) = 5. \r\n" on success,
// "(1/0) \r\n<error> \r\n" on failure.
std::string finishedTapeText(std::string_view text, const TypedResult& result);

}  // namespace zentivo::scientific
