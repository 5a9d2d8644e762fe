/*
 * Builds and edits the tape text that the engine writes. replaceLiveLine rewrites everything after
 * the last LF, commitLine starts a new CRLF line under it, and commitSeparator puts in the dash
 * row. Every addition goes through append, which keeps lineFeeds_ in step with the text. Public
 * changes raise revision_. itemCounter_ numbers the items and fills the count field, and
 * hasPrintedItems_ decides whether a result line gets that field.
 */
#include "core/tape.h"

#include <algorithm>

#include "core/calculator_texts.h"
#include "core/number_format.h"

namespace zentivo::core {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
// The number and count fields pad the value out to this width.
constexpr int kFieldWidth = 21;
// A committed value longer than this raises longLineCounter_.
constexpr int kLongValue = 16;
// Separator width is the digits of the item counter plus this: counter 12 gives 29 dashes.
constexpr std::size_t kSeparatorBase = 27;

// A negative count yields no blanks, so a value wider than its field is written without padding.
std::string blanks(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

int length(std::string_view text) { return static_cast<int>(text.size()); }

// "%1" becomes the saved text and "%%" a percent sign.
std::string priceMark(std::string_view pattern, std::string_view saved) {
  std::string mark;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // At the last character, substr gives one character, which matches neither pattern, so it is
    // copied as is.
    if (pattern.substr(i, 2) == "%1") {
      mark += saved;
      ++i;
    } else if (pattern.substr(i, 2) == "%%") {
      mark += '%';
      ++i;
    } else {
      mark += pattern[i];
    }
  }
  // The two trailing blanks match the spacing of the plain marks such as "+  ".
  return mark + "  ";
}

// Price and tax lines are not results, so they never get the count field.
bool isSavedPriceOrTax(PendingOp op) { return isPriceOp(op) || op == PendingOp::Tax; }

}  // namespace

std::string operatorMark(PendingOp op, const TapeContext& context) {
  switch (op) {
    case PendingOp::Add: return "+  ";
    case PendingOp::Subtract: return "-  ";
    case PendingOp::Multiply: return "*  ";
    case PendingOp::Divide: return "/  ";
    case PendingOp::Power: return "^  ";
    case PendingOp::Modulo: return "mod  ";
    case PendingOp::Permutations: return "nPr  ";
    case PendingOp::Combinations: return "nCr  ";
    case PendingOp::Root: return "XSqrtY  ";
    case PendingOp::SellPrice: return priceMark(texts::kSellPriceMark, context.sellPriceText);
    case PendingOp::CostPrice: return priceMark(texts::kCostPriceMark, context.costPriceText);
    case PendingOp::MarginCost: return priceMark(texts::kMarginCostMark, context.marginCostText);
    case PendingOp::None:
    case PendingOp::Percent:
    // These marks stay empty; a percent line gets its "%" after the value in replaceLiveLine
    // instead.
    case PendingOp::Tax: return {};
  }
  return {};
}

std::string_view Tape::liveLine() const {
  // Lines end in CRLF, so the CR belongs to the line before, and the live line starts right after
  // the LF.
  const auto feed = text_.rfind('\n');
  return feed == std::string::npos ? std::string_view(text_) : std::string_view(text_).substr(feed + 1);
}

void Tape::append(std::string_view text) {
  text_ += text;
  // Counting the LFs of each piece keeps lineCount() correct without rescanning the whole text.
  lineFeeds_ += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

void Tape::setText(std::string text) {
  text_ = std::move(text);
  lineFeeds_ = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n'));
  // The revision rises so that a writer holding the old revision knows its last line may be gone.
  ++revision_;
}

std::string_view Tape::line(std::size_t index) const {
  std::size_t from = 0;
  // Walks `index` LFs; an index past the last line returns an empty view.
  for (std::size_t i = 0; i < index; ++i) {
    from = text_.find('\n', from);
    if (from == std::string::npos) return {};
    ++from;
  }
  std::string_view rest = std::string_view(text_).substr(from);
  rest = rest.substr(0, rest.find('\n'));
  // The CR of the CRLF ending is not part of the line's text.
  if (rest.ends_with('\r')) rest.remove_suffix(1);
  return rest;
}

void Tape::appendToLines(const std::vector<std::size_t>& lines, std::string_view suffix) {
  if (lines.empty()) return;
  ++revision_;
  std::string marked;
  marked.reserve(text_.size() + lines.size() * suffix.size());
  std::size_t lineIndex = 0;
  std::size_t from = 0;
  auto next = lines.begin();
  while (from <= text_.size() && next != lines.end()) {
    std::size_t feed = text_.find('\n', from);
    const bool last = feed == std::string::npos;
    if (last) feed = text_.size();
    // The suffix goes in before the CR, so a marked line still ends in CRLF.
    const std::size_t end = !last && feed > from && text_[feed - 1] == '\r' ? feed - 1 : feed;
    marked.append(text_, from, end - from);
    while (next != lines.end() && *next < lineIndex) ++next;
    if (next != lines.end() && *next == lineIndex) marked += suffix;
    marked.append(text_, end, feed - end);
    if (last) {
      // Pushing `from` past the end stops the tail copy below.
      from = text_.size() + 1;
      break;
    }
    marked += '\n';
    from = feed + 1;
    ++lineIndex;
  }
  // When the named lines run out early, the rest of the text is copied unchanged.
  if (from <= text_.size()) marked.append(text_, from, std::string::npos);
  text_ = std::move(marked);
}

// raw keeps the value as given; noRounding only strips separators and regroups them; otherwise the
// value is parsed and formatted to the precision setting.
std::string Tape::valueText(std::string_view value, bool raw, bool noRounding) const {
  if (raw) return std::string(value);
  const std::string plain = removeSeparators(value);
  if (noRounding) return groupThousands(plain);
  return formatShown(readNumber(plain), options_.precisionCode);
}

void Tape::cutAfterLastLineFeed() {
  const auto feed = text_.rfind('\n');
  // Only text after the last LF goes, so lineFeeds_ stays correct without a recount.
  text_.erase(feed == std::string::npos ? 0 : feed + 1);
}

void Tape::replaceLiveLine(const LiveLine& line, const TapeContext& context) {
  ++revision_;
  const bool percentLine = line.mark == PendingOp::Percent;
  // In percent mode 4 the "%" is added to the live line as it stands, and the line is not rebuilt.
  if (percentLine && options_.percentMode == 4) {
    append("%");
    return;
  }
  cutAfterLastLineFeed();

  std::string body = operatorMark(line.mark, context) + valueText(line.value, line.raw, line.noRounding);
  // Example: counter 3 and body "+  1,250" (8 characters) give "#3", 13 blanks, then the body, so
  // the value ends 21 columns after "#3".
  const bool numbered = options_.numbering && context.equalsCount == 0 && !line.raw && !line.value.empty() &&
                        !isPriceOp(line.mark) && !percentLine && context.pending != PendingOp::Tax;
  if (numbered) body = "#" + std::to_string(itemCounter_) + blanks(kFieldWidth - length(body)) + body;
  if (percentLine) {
    body += '%';
    // Percent modes 0 and 2 put "*  " in front of the whole numbered body.
    if (options_.percentMode == 0 || options_.percentMode == 2) body = "*  " + body;
  }
  append(line.label);
  append(body);
  // Only a typed, non-raw value counts as a printed item, and commitLine puts the count field on a
  // result only after one.
  if (!line.value.empty() && !line.raw) hasPrintedItems_ = true;
}

void Tape::commitLine(const CommittedLine& line, const TapeContext& context) {
  ++revision_;
  // Result lines right after a percent key, or under a pending price or tax operation, get neither
  // the count field nor the average.
  const bool resultFields = line.print && !context.afterPercent && !isSavedPriceOrTax(context.pending);
  append(kLineBreak);
  append(line.label);
  if (line.value) {
    std::string value = line.raw ? std::string(*line.value) : groupThousands(removeSeparators(*line.value));
    if (length(value) > kLongValue) ++longLineCounter_;
    if (resultFields && hasPrintedItems_ && options_.numbering) {
      // The blanks are 21 minus the value's length, with at least 2. A value of 19 characters or
      // fewer therefore ends 21 columns after the count text.
      value = std::string(texts::kCount) + "=" + std::to_string(itemCounter_) +
              blanks(std::max(kFieldWidth - length(value), 2)) + value;
    }
    append(value);
  } else if (resultFields && options_.average && itemCounter_ > 0) {
    const std::string countText = std::string(texts::kCount) + "=" + std::to_string(itemCounter_);
    const std::string head = std::string(texts::kAverage) + "= ";
    const std::string average = formatShown(readShownNumber(context.displayText) / itemCounter_, options_.precisionCode);
    // Ends where the count line's value ends.
    const int padding = length(countText) + kFieldWidth - length(head) - length(average);
    append(head + blanks(padding) + average);
    append(kLineBreak);
    ++longLineCounter_;
  }
}

void Tape::printLabelledLine(std::string_view label, std::string_view value, const TapeContext& context) {
  commitLine({.value = value, .label = label, .print = true, .raw = false}, context);
}

void Tape::commitSeparator() {
  ++revision_;
  std::size_t width = std::to_string(itemCounter_).size() + kSeparatorBase;
  // A set width caps the row even when the counter's digits would widen it.
  if (widthInCharacters_ > 0) width = std::min(width, static_cast<std::size_t>(widthInCharacters_));
  // The row goes on the live line when that is still empty.
  if (!liveLine().empty()) append(kLineBreak);
  append(std::string(width, '-'));
}

void Tape::breakLiveLine() {
  ++revision_;
  if (!liveLine().empty()) append(kLineBreak);
}

void Tape::lineBreak() {
  ++revision_;
  append(kLineBreak);
}

void Tape::clearLiveLine() {
  ++revision_;
  cutAfterLastLineFeed();
}

void Tape::removeTrailingLineBreak() {
  ++revision_;
  if (text_.ends_with(kLineBreak)) {
    text_.resize(text_.size() - kLineBreak.size());
    // One LF is removed with the CRLF, so the count drops by one.
    --lineFeeds_;
  }
}

void Tape::clear() {
  ++revision_;
  text_.clear();
  lineFeeds_ = 0;
  // Both counters go back to 1, and hasPrintedItems_ is cleared through restartItemCounter.
  longLineCounter_ = 1;
  restartItemCounter(1);
}

void Tape::restartItemCounter(int start) {
  itemCounter_ = start;
  // Until a new item is printed, result lines carry no count field.
  hasPrintedItems_ = false;
}

}  // namespace zentivo::core
