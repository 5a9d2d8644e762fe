#include "core/tape.h"

#include <algorithm>

#include "core/calculator_texts.h"
#include "core/number_format.h"

namespace zentivo::core {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
// The number and count fields pad the value out to this width.
constexpr int kFieldWidth = 21;
constexpr int kLongValue = 16;
constexpr std::size_t kSeparatorBase = 27;

std::string blanks(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

int length(std::string_view text) { return static_cast<int>(text.size()); }

// "%1" becomes the saved text and "%%" a percent sign.
std::string priceMark(std::string_view pattern, std::string_view saved) {
  std::string mark;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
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
  return mark + "  ";
}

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
    case PendingOp::Tax: return {};
  }
  return {};
}

std::string_view Tape::liveLine() const {
  const auto feed = text_.rfind('\n');
  return feed == std::string::npos ? std::string_view(text_) : std::string_view(text_).substr(feed + 1);
}

std::string Tape::valueText(std::string_view value, bool raw, bool noRounding) const {
  if (raw) return std::string(value);
  const std::string plain = removeSeparators(value);
  if (noRounding) return groupThousands(plain);
  return formatShown(readNumber(plain), options_.precisionCode);
}

void Tape::cutAfterLastLineFeed() {
  const auto feed = text_.rfind('\n');
  text_.erase(feed == std::string::npos ? 0 : feed + 1);
}

void Tape::replaceLiveLine(const LiveLine& line, const TapeContext& context) {
  ++revision_;
  const bool percentLine = line.mark == PendingOp::Percent;
  if (percentLine && options_.percentMode == 4) {
    text_ += '%';
    return;
  }
  cutAfterLastLineFeed();

  std::string body = operatorMark(line.mark, context) + valueText(line.value, line.raw, line.noRounding);
  const bool numbered = options_.numbering && context.equalsCount == 0 && !line.raw && !line.value.empty() &&
                        !isPriceOp(line.mark) && !percentLine && context.pending != PendingOp::Tax;
  if (numbered) body = "#" + std::to_string(itemCounter_) + blanks(kFieldWidth - length(body)) + body;
  if (percentLine) {
    body += '%';
    if (options_.percentMode == 0 || options_.percentMode == 2) body = "*  " + body;
  }
  text_ += line.label;
  text_ += body;
  if (!line.value.empty() && !line.raw) hasPrintedItems_ = true;
}

void Tape::commitLine(const CommittedLine& line, const TapeContext& context) {
  ++revision_;
  const bool resultFields = line.print && !context.afterPercent && !isSavedPriceOrTax(context.pending);
  text_ += kLineBreak;
  text_ += line.label;
  if (line.value) {
    std::string value = line.raw ? std::string(*line.value) : groupThousands(removeSeparators(*line.value));
    if (length(value) > kLongValue) ++longLineCounter_;
    if (resultFields && hasPrintedItems_ && options_.numbering) {
      value = std::string(texts::kCount) + "=" + std::to_string(itemCounter_) +
              blanks(std::max(kFieldWidth - length(value), 2)) + value;
    }
    text_ += value;
  } else if (resultFields && options_.average && itemCounter_ > 0) {
    const std::string countText = std::string(texts::kCount) + "=" + std::to_string(itemCounter_);
    const std::string head = std::string(texts::kAverage) + "= ";
    const std::string average = formatShown(readShownNumber(context.displayText) / itemCounter_, options_.precisionCode);
    // Ends where the count line's value ends.
    const int padding = length(countText) + kFieldWidth - length(head) - length(average);
    text_ += head + blanks(padding) + average;
    text_ += kLineBreak;
    ++longLineCounter_;
  }
}

void Tape::printLabelledLine(std::string_view label, std::string_view value, const TapeContext& context) {
  commitLine({.value = value, .label = label, .print = true, .raw = false}, context);
}

void Tape::commitSeparator() {
  ++revision_;
  std::size_t width = std::to_string(itemCounter_).size() + kSeparatorBase;
  if (widthInCharacters_ > 0) width = std::min(width, static_cast<std::size_t>(widthInCharacters_));
  // The row goes on the live line when that is still empty.
  if (!liveLine().empty()) text_ += kLineBreak;
  text_ += std::string(width, '-');
}

void Tape::breakLiveLine() {
  ++revision_;
  if (!liveLine().empty()) text_ += kLineBreak;
}

void Tape::lineBreak() {
  ++revision_;
  text_ += kLineBreak;
}

void Tape::clearLiveLine() {
  ++revision_;
  cutAfterLastLineFeed();
}

void Tape::removeTrailingLineBreak() {
  ++revision_;
  if (text_.ends_with(kLineBreak)) text_.resize(text_.size() - kLineBreak.size());
}

void Tape::clear() {
  ++revision_;
  text_.clear();
  longLineCounter_ = 1;
  restartItemCounter(1);
}

void Tape::restartItemCounter(int start) {
  itemCounter_ = start;
  hasPrintedItems_ = false;
}

}  // namespace zentivo::core
