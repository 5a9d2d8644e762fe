#include "financial/report_save.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "financial/tests/test_home.h"

#include "financial/tests/calculator_runner.h"

namespace zentivo::financial {
namespace {

using testing::runCalculator;

using zentivo::financial::testing::testHome;

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

SaveResult save(const testing::Run& run, const std::filesystem::path& path, const PdfWriter& pdf = nullptr) {
  const HistoryRecord record{readInputs(run.calculator, run.texts, run.choices), run.calculation()};
  return saveCalculatorReport(run.calculator, ReportSource{record, run.texts}, path.string(), pdf);
}

TEST(ReportSaveTest, FormatFollowsTheExtension) {
  EXPECT_EQ(formatForPath("a.XLS"), ReportFormat::Excel);
  EXPECT_EQ(formatForPath("a.pdf"), ReportFormat::Pdf);
  EXPECT_EQ(formatForPath("a.html"), ReportFormat::Html);
  EXPECT_EQ(formatForPath("a.txt.old"), ReportFormat::Text);
}

TEST(ReportSaveTest, TextSaveAppendsTxtAndWritesCrLf) {
  const auto run = runCalculator("effective-rate", {{"rate", "10"}});
  const auto result = save(run, testHome() / "effective");
  ASSERT_TRUE(result.saved) << result.message;
  EXPECT_EQ(result.path, (testHome() / "effective.txt").string());
  EXPECT_EQ(readBytes(result.path), run.saveText("\r\n"));
}

TEST(ReportSaveTest, XlsOfACalculatorWithoutScheduleIsPlainText) {
  const auto run = runCalculator("effective-rate", {{"rate", "10"}});
  const auto result = save(run, testHome() / "effective.xls");
  ASSERT_TRUE(result.saved);
  EXPECT_EQ(readBytes(result.path), run.saveText("\r\n"));
}

TEST(ReportSaveTest, PdfGoesThroughTheWindowLayerWithThePrintText) {
  const auto run = runCalculator("loan-payment", {{"amount", "1000"}, {"rate", "8"}, {"length", "1"}});
  EXPECT_FALSE(save(run, testHome() / "loan.pdf").saved);
  std::string printed;
  const auto result = save(run, testHome() / "loan.pdf", [&](const std::filesystem::path&, const std::string& text) {
    printed = text;
    return true;
  });
  EXPECT_TRUE(result.saved);
  EXPECT_EQ(printed, run.printText());
}

TEST(ReportSaveTest, UncreatableFileIsReported) {
  const auto run = runCalculator("effective-rate", {});
  const auto result = save(run, testHome() / "no-such-folder" / "x.txt");
  EXPECT_FALSE(result.saved);
  EXPECT_EQ(result.message, "Couldn't create the file!");
}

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
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto path = folder / "schedule.xls";
  ASSERT_TRUE(save(run, path).saved);
  ASSERT_TRUE(save(run, path).saved);
  const std::string command = "cd '" + folder.string() + "' && ssconvert -S schedule.xls 'sheet.%s.csv' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto schedule = csvLines(folder / "sheet.LoanPayments.csv");
  const auto backup = csvLines(folder / "sheet.WorksheetBackup.csv");
  ASSERT_GE(schedule.size(), 128u);
  EXPECT_EQ(schedule[0], "Month,Payment,Interest,Principal,Balance");
  EXPECT_EQ(schedule[1].substr(0, 11), "2026/01/31,");
  EXPECT_EQ(schedule[2], "2026/02/28,500.00,274.74,225.26,40985.48");
  // Header, opening row, 120 payments, totals, empty row, four summary rows.
  ASSERT_EQ(backup.size(), 128u);
  EXPECT_EQ(backup[0], schedule[0]);
  EXPECT_EQ(backup[122].substr(0, 7), "Total:,");
}

struct TableCase {
  const char* calculator;
  std::map<std::string, std::string> fields;
  const char* sheet;
  const char* header;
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
