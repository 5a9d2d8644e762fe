/*
 * Checks how report files are named, the save dialog's filter strings and replace question, CRLF
 * conversion, failure on an uncreatable path, and HTML export with escaping.
 */
#include "calculators/report_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "testing/test_home.h"

namespace zentivo::calculators {
namespace {

using zentivo::test_support::testHome;

using zentivo::test_support::readBytes;

TEST(ReportFilesTest, ExtensionIsAppendedOnlyWhenAbsentAnywhere) {
  EXPECT_EQ(reportSavePath("report", ReportFormat::Text), "report.txt");
  // The extension found anywhere in the path, even in the middle, stops another one being
  // appended.
  EXPECT_EQ(reportSavePath("report.txt.old", ReportFormat::Text), "report.txt.old");
  // The extension in a folder name counts too.
  EXPECT_EQ(reportSavePath("dir.txt/report", ReportFormat::Text), "dir.txt/report");
  EXPECT_EQ(reportSavePath("sheet", ReportFormat::Excel), "sheet.xls");
}

TEST(ReportFilesTest, FiltersAndQuestionsReadAsTheProgramShowsThem) {
  EXPECT_EQ(reportSaveFilter(ReportFormat::Text), ".txt|*.txt|All Files (*.*)|*.*||");
  EXPECT_EQ(reportSaveFilter(ReportFormat::Excel), ".xls|*.xls|All Files (*.*)|*.*||");
  EXPECT_EQ(replaceQuestion("a.txt"), "a.txt already exist\nDo you want to replace it?");
}

TEST(ReportFilesTest, SavedTextUsesCrLf) {
  // A bare "\n" becomes "\r\n", while an existing "\r\n" is not doubled.
  EXPECT_EQ(withCrLf("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
  const auto path = testHome() / "crlf.txt";
  ASSERT_TRUE(writeReportFile(path, withCrLf("one\ntwo\n")));
  EXPECT_EQ(readBytes(path), "one\r\ntwo\r\n");
}

TEST(ReportFilesTest, FileThatCannotBeCreatedIsReported) {
  // The missing folder is not created, so the write fails.
  EXPECT_FALSE(writeReportFile(testHome() / "missing-folder" / "x.txt", "text"));
}

TEST(ReportFilesTest, HtmlPageEscapesTheReport) {
  const std::string page = reportAsHtml("Rate <5%> & \"more\"\r\n</pre><script>", "A & B");
  EXPECT_NE(page.find("<title>A &amp; B</title>"), std::string::npos);
  // In the page each special character is escaped and "\r\n" becomes "\n".
  EXPECT_NE(page.find("Rate &lt;5%&gt; &amp; &quot;more&quot;\n&lt;/pre&gt;&lt;script&gt;"), std::string::npos);
  // No unescaped "<script>" from the report survives in the page.
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
}

}  // namespace
}  // namespace zentivo::calculators
