/*
 * Exercises saving a calculator's result to a file. The extension chooses text, workbook, PDF or
 * HTML, and every format carries the same report text. Failures come back as a message plus detail
 * without harming what was on disk. Each test runs a calculator by id with field texts; save()
 * then turns the run into a HistoryRecord of read inputs and calculation before calling
 * saveCalculatorReport. The workbook tests convert the saved .xls back to CSV with Gnumeric's
 * ssconvert, read sheets by name, and skip when ssconvert is absent.
 */
#include "calculators/report_save.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "testing/test_home.h"
#include "worksheet/workbook_io.h"

#include "catalogue/calculator_catalogue.h"
#include "financial/tests/calculator_runner.h"

namespace zentivo::financial {
namespace {

using testing::runCalculator;

using zentivo::test_support::testHome;

using zentivo::test_support::readBytes;

// The PDF writer defaults to none; saving a .pdf without one is refused, as a test below shows.
calculators::SaveResult save(const testing::Run& run, const std::filesystem::path& path, const calculators::PdfWriter& pdf = nullptr) {
  const calculators::HistoryRecord record{calculators::readInputs(run.calculator, run.texts, run.choices), run.calculation()};
  return calculators::saveCalculatorReport(run.calculator, calculators::ReportSource{record, run.texts}, path.string(), pdf);
}

TEST(ReportSaveTest, FormatFollowsTheExtension) {
  EXPECT_EQ(calculators::formatForPath("a.XLS"), calculators::ReportFormat::Excel);
  EXPECT_EQ(calculators::formatForPath("a.pdf"), calculators::ReportFormat::Pdf);
  EXPECT_EQ(calculators::formatForPath("a.html"), calculators::ReportFormat::Html);
  // The match ignores case, and only the last extension counts: a.txt.old ends in neither .txt nor
  // a known format and comes out as Text.
  EXPECT_EQ(calculators::formatForPath("a.txt.old"), calculators::ReportFormat::Text);
}

TEST(ReportSaveTest, TextSaveAppendsTxtAndWritesCrLf) {
  const auto run = runCalculator("effective-rate", {{"rate", "10"}});
  // The path has no extension, so .txt is appended and reported back in result.path.
  const auto result = save(run, testHome() / "effective");
  ASSERT_TRUE(result.saved) << result.message;
  EXPECT_EQ(result.path, (testHome() / "effective.txt").string());
  // saveText takes the line ending; the file must hold the report with CR LF line ends.
  EXPECT_EQ(readBytes(result.path), run.saveText("\r\n"));
}

TEST(ReportSaveTest, XlsOfACalculatorWithoutScheduleIsAWorkbookOfItsLines) {
  const auto run = runCalculator("effective-rate", {{"rate", "10"}});
  const auto result = save(run, testHome() / "effective.xls");
  ASSERT_TRUE(result.saved) << result.message;
  const auto workbook = worksheet::read_workbook_file(result.path);
  ASSERT_TRUE(workbook.has_value());
  ASSERT_EQ(workbook->sheets.size(), 1u);
  EXPECT_EQ(workbook->sheets[0].name, "Report");
  std::string lines;
  // An empty row stands for a blank line and has no cell to read; otherwise the first cell holds
  // the whole line.
  for (const auto& row : workbook->sheets[0].rows) lines += (row.empty() ? std::string() : worksheet::cell_text(row[0])) + "\n";
  EXPECT_EQ(lines, run.saveText("\n"));
}

// One Save, every format: the same text (the PDF with the printed pages' line ends).
struct FormatCase {
  const char* id;
  // Field id to typed text, in the form runCalculator takes them.
  std::map<std::string, std::string> fields;
};

class EveryFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(EveryFormatTest, HoldsTheSameContent) {
  const auto run = runCalculator(GetParam().id, GetParam().fields);
  ASSERT_FALSE(run.refused()) << run.refusal();
  const std::string text = run.saveText("\n");
  // An empty report would make every comparison below pass trivially.
  ASSERT_NE(text, "");
  std::string printed;
  const auto base = testHome() / (std::string("every-format-") + GetParam().id);
  // This writer records the page text it receives and returns it with "%PDF " in front; the file
  // must then hold exactly those bytes.
  ASSERT_TRUE(save(run, base.string() + ".pdf", [&](const std::string& page) {
    printed = page;
    return std::optional<std::string>("%PDF " + page);
  }).saved);
  EXPECT_EQ(printed, text);
  EXPECT_EQ(readBytes(base.string() + ".pdf"), "%PDF " + text);
  ASSERT_TRUE(save(run, base.string() + ".txt").saved);
  EXPECT_EQ(readBytes(base.string() + ".txt"), run.saveText("\r\n"));
  ASSERT_TRUE(save(run, base.string() + ".html").saved);
  // The HTML only has to contain the text right after a <pre> tag; what surrounds it is not
  // checked.
  EXPECT_NE(readBytes(base.string() + ".html").find("<pre>" + text), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Calculators, EveryFormatTest,
                         ::testing::Values(FormatCase{"loan-payment", {{"amount", "10000"}, {"rate", "8"}, {"length", "10"}}},
                                           FormatCase{"loan-amount", {{"payment", "500"}, {"payments", "24"}, {"rate", "8"},
                                                                      {"months", "1"}}},
                                           FormatCase{"effective-rate", {{"rate", "10"}}}),
                         [](const ::testing::TestParamInfo<FormatCase>& test) {
                           std::string name = test.param.id;
                           // Parameter names may hold only letters, digits and underscores, so
                           // loan-payment becomes loan_payment.
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

TEST(ReportSaveTest, PdfWithoutTheWindowLayerIsRefused) {
  const auto run = runCalculator("loan-payment", {{"amount", "1000"}, {"rate", "8"}, {"length", "1"}});
  EXPECT_FALSE(save(run, testHome() / "loan.pdf").saved);
}

TEST(ReportSaveTest, AFailedWriteKeepsTheOldFile) {
  const auto run = runCalculator("effective-rate", {{"rate", "10"}});
  const auto folder = testHome() / "unusable";
  // A folder sits where the file should go. Its name already ends in .txt, so no extension is
  // added, and the save must fail rather than replace the folder.
  std::filesystem::create_directories(folder / "a-folder.txt");
  const auto result = save(run, folder / "a-folder.txt");
  EXPECT_FALSE(result.saved);
  EXPECT_EQ(result.message, "Couldn't create the file!");
  EXPECT_NE(result.detail.find("is not a regular file"), std::string::npos) << result.detail;
  // The folder is still there: the failed write removed nothing.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a-folder.txt"));
}

TEST(ReportSaveTest, SaveBeforeCalculateNamesTheCalculateButton) {
  const auto calculator = catalogue::findCalculator("loan-payment");
  ASSERT_TRUE(calculator);
  // The message quotes the calculate button's label for this calculator.
  EXPECT_EQ(calculators::nothingToSaveMessage(*calculator), "There is no result to save yet: press \"Calculate loan payment\" first.");
}

TEST(ReportSaveTest, UncreatableFileIsReported) {
  const auto run = runCalculator("effective-rate", {});
  // The parent folder is not created, so the file cannot be opened.
  const auto result = save(run, testHome() / "no-such-folder" / "x.txt");
  EXPECT_FALSE(result.saved);
  EXPECT_EQ(result.message, "Couldn't create the file!");
}

// Reads a file line by line. A missing file gives an empty vector, so the size checks fail rather
// than index past the end.
std::vector<std::string> csvLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Saving a schedule twice into one workbook leaves the named sheet and the backup
// beside it; Gnumeric's reader sees the header and the dated rows.
TEST(ReportSaveTest, ScheduleWorkbookOpensInASpreadsheetReader) {
  if (std::system("ssconvert --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "Gnumeric's ssconvert is not installed";
  const auto run = runCalculator("loan-payment", {{"amount", "41210.74"}, {"rate", "8"}, {"length", "10"},
                                                   {"start", "2026/01/31"}});
  const auto folder = testHome() / "workbook";
  // Starts empty so that sheets or a backup left by an earlier run cannot satisfy the checks.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto path = folder / "schedule.xls";
  ASSERT_TRUE(save(run, path).saved);
  // Same inputs as the first run; the second save goes into the workbook the first one wrote.
  const auto earlier = runCalculator("loan-payment", {{"amount", "41210.74"}, {"rate", "8"}, {"length", "10"},
                                                       {"start", "2026/01/31"}});
  ASSERT_TRUE(save(earlier, path).saved);
  // -S writes one CSV per sheet with %s replaced by the sheet name. format=preserve keeps the
  // shown text, so amounts read as 500.00.
  const std::string command = "cd '" + folder.string() + "' && ssconvert -T Gnumeric_stf:stf_assistant "
                            "-O 'format=preserve separator=,' -S schedule.xls 'sheet.%s.csv' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto schedule = csvLines(folder / "sheet.LoanPayments.csv");
  const auto backup = csvLines(folder / "sheet.WorksheetBackup.csv");
  ASSERT_GE(schedule.size(), 128u);
  EXPECT_EQ(schedule[0], "Month,Payment,Interest,Principal,Balance");
  EXPECT_EQ(schedule[1].substr(0, 11), "2026/01/31,");
  // Monthly interest is 41210.74 × 8 % / 12 ≈ 274.74, principal is 500 − 274.74 = 225.26, and the
  // balance is 41210.74 − 225.26 = 40985.48. After 31 January the next date is the last day of
  // February.
  EXPECT_EQ(schedule[2], "2026/02/28,500.00,274.74,225.26,40985.48");
  // Header, opening row, 120 payments, totals, empty row, four summary rows.
  ASSERT_EQ(backup.size(), 128u);
  EXPECT_EQ(backup[0], schedule[0]);
  // Row 0 is the header, row 1 the opening row and rows 2 to 121 the 120 payments, so row 122 is
  // the totals row.
  EXPECT_EQ(backup[122].substr(0, 7), "Total:,");
}

struct TableCase {
  const char* calculator;
  std::map<std::string, std::string> fields;
  const char* sheet;
  const char* header;
  // Data rows below the header in the exported sheet.
  std::size_t rows;
};

class TableWorkbookTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableWorkbookTest, TableSavesAsItsNamedWorksheet) {
  if (std::system("ssconvert --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "Gnumeric's ssconvert is not installed";
  const auto& c = GetParam();
  const auto run = runCalculator(c.calculator, c.fields);
  const auto folder = testHome() / (std::string("table-") + c.calculator);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(save(run, folder / "table.xls").saved);
  const std::string command = "cd '" + folder.string() + "' && ssconvert -S table.xls 'sheet.%s.csv' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto lines = csvLines(folder / (std::string("sheet.") + c.sheet + ".csv"));
  // One more line for the header.
  ASSERT_EQ(lines.size(), c.rows + 1);
  EXPECT_EQ(lines[0], c.header);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableWorkbookTest,
    ::testing::Values(TableCase{"pension-benefit",
                                {{"first-age", "60"}, {"balance", "250000"}, {"increase", "6"}, {"rate", "5"}},
                                "RetirementPesion",
                                R"("Retirement age","Pension balance","Expectation of life in years","Annual pension")",
                                11},
                      TableCase{"savings-goal",
                                {{"goal", "50000"}, {"years", "10"}, {"rate", "6"}},
                                "SaveGoal",
                                R"(Year,Investment,"Total Investment","Total Value")",
                                10},
                      TableCase{"savings-accumulated",
                                {{"investment", "1000"}, {"years", "5"}, {"rate", "4"}},
                                "SaveGoal",
                                R"(Year,Investment,"Total Investment","Total Value")",
                                5}),
    [](const auto& c) { return std::string(c.param.sheet) + "_" + std::to_string(c.index); });

}  // namespace
}  // namespace zentivo::financial
