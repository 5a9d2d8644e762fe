#pragma once
// Splitting a report into printed pages of 50 lines.
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::calculators {

inline constexpr int kLinesPerPage = 50;

// A line runs up to and including "\n"; blank lines at the top of a page are
// dropped; every 50 lines close a page; a non-empty rest is the last page.
std::vector<std::string> paginateReport(std::string_view text);

// What one printed page holds: "Page n", a blank line, then the page text.
std::string pageWithHeading(int pageNumber, std::string_view pageText);

// Where a page's text goes, in printer device units from the printable area's
// corner: 1.3 inch in (30 units lower), ten inches wide and high.
struct PrintRectangle {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
PrintRectangle reportTextRectangle(int dotsPerInchX, int dotsPerInchY, int physicalOffsetX, int physicalOffsetY);

// The report font: "Arial", weight 400, the printer font's height, and a width
// of the printer font's weight divided by 10.
inline constexpr const char* kReportFontFamily = "Arial";
inline constexpr int kReportFontWeight = 400;
inline int reportFontWidth(int printerFontWeight) { return printerFontWeight / 10; }

}  // namespace zentivo::calculators
