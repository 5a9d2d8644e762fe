#pragma once
// The paper tape: one text with CRLF lines whose last line is the live line (the number
// being typed). The engine writes it through replaceLiveLine, commitLine and the
// separator; the user's own edits are never read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/pending_operation.h"

namespace zentivo::core {

struct TapeOptions {
  int precisionCode = 0;
  int percentMode = 0;
  bool numbering = false;
  bool average = false;
};

// Engine state that decides which fields a written line gets.
struct TapeContext {
  int equalsCount = 0;
  PendingOp pending = PendingOp::None;
  bool afterPercent = false;
  std::string_view displayText{};
  std::string_view sellPriceText{};
  std::string_view costPriceText{};
  std::string_view marginCostText{};
};

struct LiveLine {
  std::string_view value{};
  PendingOp mark = PendingOp::None;
  std::string_view label{};
  bool raw = false;         // value shown as given
  bool noRounding = false;  // value grouped but not re-formatted (a number being typed)
};

struct CommittedLine {
  std::optional<std::string_view> value{};
  std::string_view label{};
  bool print = false;  // a result line: gets the count field, or the average line when no value
  bool raw = false;
};

// The operator mark shown before a value for the given pending operation.
std::string operatorMark(PendingOp op, const TapeContext& context);

class Tape {
 public:
  void setOptions(const TapeOptions& options) { options_ = options; }
  const TapeOptions& options() const { return options_; }
  // The widest separator row, in characters; 0 leaves it unlimited.
  void setWidthInCharacters(int width) { widthInCharacters_ = width; }

  void replaceLiveLine(const LiveLine& line, const TapeContext& context);
  void commitLine(const CommittedLine& line, const TapeContext& context);
  void printLabelledLine(std::string_view label, std::string_view value, const TapeContext& context);
  void commitSeparator();
  // Ends the live line when it holds anything, so the next write starts a fresh one.
  void breakLiveLine();
  void lineBreak();
  void clearLiveLine();
  void removeTrailingLineBreak();
  void appendText(std::string_view text) {
    append(text);
    ++revision_;
  }
  // Adds to the end of the live line; the caller knows the line ends with what it wrote.
  void appendToLiveLine(std::string_view text) { appendText(text); }
  // The user's own edits (notes, changed numbers); nothing is read back from them.
  void setText(std::string text);
  void clear();

  const std::string& text() const { return text_; }
  // Changes with every change of the text, so a writer can tell its last line is still there.
  std::uint64_t revision() const { return revision_; }
  std::string_view liveLine() const;
  // Lines are counted from 0; the live line is line lineCount() - 1.
  std::size_t lineCount() const { return lineFeeds_ + 1; }
  std::string_view line(std::size_t index) const;
  // Adds `suffix` to the end of each line named (the correction mark of replayed lines).
  void appendToLines(const std::vector<std::size_t>& lines, std::string_view suffix);
  // What the copy-all key puts on the clipboard.
  std::string copyAll() const { return text_; }

  int itemCounter() const { return itemCounter_; }
  void raiseItemCounter() { ++itemCounter_; }
  void lowerItemCounter() { --itemCounter_; }
  void restartItemCounter(int start);
  int longLineCounter() const { return longLineCounter_; }
  bool hasPrintedItems() const { return hasPrintedItems_; }
  // Puts back the counters a saved run began with (its text comes with setText).
  void restoreCounters(int itemCounter, int longLineCounter, bool hasPrintedItems) {
    itemCounter_ = itemCounter;
    longLineCounter_ = longLineCounter;
    hasPrintedItems_ = hasPrintedItems;
  }

 private:
  std::string valueText(std::string_view value, bool raw, bool noRounding) const;
  void cutAfterLastLineFeed();
  // Every addition to the text goes here, so the line count follows it.
  void append(std::string_view text);

  std::string text_;
  TapeOptions options_;
  int widthInCharacters_ = 0;
  int itemCounter_ = 1;
  int longLineCounter_ = 1;
  bool hasPrintedItems_ = false;
  std::uint64_t revision_ = 0;
  std::size_t lineFeeds_ = 0;
};

}  // namespace zentivo::core
