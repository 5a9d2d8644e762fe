#pragma once
// How the number tools write their numbers and their list reports.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::tools {

// "%f" with the trailing zeros (and a bare point) taken off: 2 -> "2", 7.0041 -> "7.0041".
std::string strippedFixed(double value);

// "%.f": the whole number nearest to the value.
std::string wholeText(double value);

// Where report text goes, piece by piece; false when it could not be taken.
using TextSink = std::function<bool(std::string_view)>;

// Writes cells as rows of `columns`: each cell right-aligned in `cellWidth`
// characters after the previous ones, and one space wider than itself when it
// is wider, so numbers never run together; each row followed by the line end.
// The text goes out in pieces, never the whole report at once.
class RowsReportWriter {
 public:
  RowsReportWriter(std::size_t columns, int cellWidth, std::string_view lineEnd, TextSink sink);

  bool add(std::string_view cell);
  // Ends the last row and hands over what is left.
  bool finish();

 private:
  bool flush();

  std::size_t columns_;
  std::size_t cellWidth_;
  std::string lineEnd_;
  TextSink sink_;
  std::string pending_;
  std::size_t inRow_ = 0;
  bool failed_ = false;
};

// The whole report of RowsReportWriter as one text.
std::string rowsReport(const std::vector<std::string>& cells, std::size_t columns, int cellWidth,
                       std::string_view lineEnd);

}  // namespace zentivo::tools
