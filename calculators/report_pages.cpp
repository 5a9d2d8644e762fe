/*
 * Cuts report text into printed pages, puts the page heading above one, and computes where the
 * text lies on the sheet.
 */
#include "calculators/report_pages.h"

#include <algorithm>

#include "calculators/printf_format.h"

namespace zentivo::calculators {

std::vector<std::string> paginateReport(std::string_view text) {
  std::vector<std::string> pages;
  std::string page;
  int linesOnPage = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t newline = text.find('\n', pos);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
    const std::string_view line = text.substr(pos, end - pos);
    pos = end;
    // Only a line that is exactly "\n" is dropped, while "  \n" counts as a line; 120 plain lines
    // give pages of 50, 50 and 20.
    if (line == "\n" && linesOnPage == 0) continue;
    page += line;
    if (++linesOnPage == kLinesPerPage) {
      pages.push_back(std::move(page));
      page.clear();
      linesOnPage = 0;
    }
  }
  if (!page.empty()) pages.push_back(std::move(page));
  return pages;
}

std::string pageWithHeading(int pageNumber, std::string_view pageText) {
  return formatText("%s%d%s%s", {"Page ", pageNumber, "\n\n", pageText});
}

PrintRectangle reportTextRectangle(int dotsPerInchX, int dotsPerInchY, int physicalOffsetX, int physicalOffsetY) {
  PrintRectangle rectangle;
  // At 300 dots per inch with a 50-unit offset: left 340, top 370, right 3340, bottom 3370; an
  // offset larger than 1.3 inch clamps left or top to 0.
  rectangle.left = std::max(0, static_cast<int>(1.3 * dotsPerInchX) - physicalOffsetX);
  rectangle.top = std::max(0, static_cast<int>(1.3 * dotsPerInchY) - physicalOffsetY + 30);
  rectangle.right = rectangle.left + 10 * dotsPerInchX;
  rectangle.bottom = rectangle.top + 10 * dotsPerInchY;
  return rectangle;
}

}  // namespace zentivo::calculators
