/*
 * Formats numbers for the number tools and writes list reports as right-aligned rows. The rows are
 * buffered into pieces of about 64 KiB that go to a sink, so a long list never becomes one string.
 * rowsReport collects those pieces back into a single text.
 */
#include "tools/numbers/number_text.h"

#include <algorithm>

#include "calculators/printf_format.h"

namespace zentivo::tools {

using calculators::formatText;

std::string strippedFixed(double value) {
  std::string text = formatText("%f", {value});
  // A text without a point, such as inf or nan, has no fractional zeros to strip. Otherwise
  // 2.500000 becomes 2.5 and 2.000000 becomes 2.
  if (text.find('.') == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string wholeText(double value) { return formatText("%.f", {value}); }

namespace {

constexpr std::size_t kPieceBytes = 1 << 16;

}  // namespace

// Zero columns becomes one and a negative width becomes zero, so rows always end and the width
// arithmetic stays unsigned.
RowsReportWriter::RowsReportWriter(std::size_t columns, int cellWidth, std::string_view lineEnd, TextSink sink)
    : columns_(columns == 0 ? 1 : columns),
      cellWidth_(cellWidth < 0 ? 0 : static_cast<std::size_t>(cellWidth)),
      lineEnd_(lineEnd),
      sink_(std::move(sink)) {}

bool RowsReportWriter::add(std::string_view cell) {
  if (failed_) return false;
  // Every cell gets at least one leading space. With width 6, "42" gets four spaces, while
  // "12345678" gets one space and is 9 wide.
  const std::size_t width = std::max(cellWidth_, cell.size() + 1);
  pending_.append(width - cell.size(), ' ');
  pending_ += cell;
  if (++inRow_ == columns_) {
    pending_ += lineEnd_;
    inRow_ = 0;
  }
  // Hands the buffer to the sink once it reaches 64 KiB. After a sink failure, every later add and
  // finish returns false.
  return pending_.size() < kPieceBytes || flush();
}

bool RowsReportWriter::finish() {
  if (failed_) return false;
  if (inRow_ != 0) pending_ += lineEnd_;
  inRow_ = 0;
  return flush();
}

bool RowsReportWriter::flush() {
  // pending_ is cleared even when the sink refuses it, so refused text is dropped, not retried.
  if (!pending_.empty() && !sink_(pending_)) failed_ = true;
  pending_.clear();
  return !failed_;
}

std::string rowsReport(const std::vector<std::string>& cells, std::size_t columns, int cellWidth,
                       std::string_view lineEnd) {
  std::string text;
  RowsReportWriter writer(columns, cellWidth, lineEnd, [&text](std::string_view piece) {
    text += piece;
    return true;
  });
  // This sink always accepts, so the results of add and finish can be ignored.
  for (const auto& cell : cells) writer.add(cell);
  writer.finish();
  return text;
}

}  // namespace zentivo::tools
