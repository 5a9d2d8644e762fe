/*
 * Pins report paging and print geometry: paginateReport cuts text into pages of at most fifty
 * lines, skips blank lines at the top of a page and gives no page for blank text, pageWithHeading
 * puts "Page N" and a blank line in front, and reportTextRectangle clamps its origin at zero.
 */
#include "calculators/report_pages.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace zentivo::calculators {
namespace {

std::string numberedLines(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) text += "line " + std::to_string(k) + "\n";
  return text;
}

// Counts only newline characters, so a final line without one, such as "last", adds nothing.
long lineCount(const std::string& page) { return std::count(page.begin(), page.end(), '\n'); }

TEST(ReportPagesTest, HundredTwentyLinesMakeFiftyFiftyTwenty) {
  const auto pages = paginateReport(numberedLines(120));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(lineCount(pages[0]), 50);
  EXPECT_EQ(lineCount(pages[1]), 50);
  EXPECT_EQ(lineCount(pages[2]), 20);
  EXPECT_EQ(pages[1].substr(0, 8), "line 51\n");
  EXPECT_EQ(pageWithHeading(3, pages[2]).substr(0, 17), "Page 3\n\nline 101\n");
}

TEST(ReportPagesTest, BlankLinesAtThePageTopAreDropped) {
  const auto pages = paginateReport("\n\n" + numberedLines(50) + "\n\nlast");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].substr(0, 7), "line 1\n");
  EXPECT_EQ(pages[1], "last");
}

TEST(ReportPagesTest, EmptyTextHasNoPages) {
  EXPECT_TRUE(paginateReport("").empty());
  EXPECT_TRUE(paginateReport("\n\n").empty());
  EXPECT_EQ(paginateReport(numberedLines(50)).size(), 1u);
}

TEST(ReportPagesTest, TextRectangleStartsOnePointThreeInchesIn) {
  const PrintRectangle rectangle = reportTextRectangle(600, 600, 100, 120);
  EXPECT_EQ(rectangle.left, 680);
  EXPECT_EQ(rectangle.top, 690);
  EXPECT_EQ(rectangle.right, 6680);
  EXPECT_EQ(rectangle.bottom, 6690);
  const PrintRectangle clamped = reportTextRectangle(10, 10, 50, 80);
  EXPECT_EQ(clamped.left, 0);
  EXPECT_EQ(clamped.top, 0);
  EXPECT_EQ(reportFontWidth(700), 70);
}

}  // namespace
}  // namespace zentivo::calculators
