// Saving schedules into workbooks the user already has: other sheets keep every value,
// parallel saves keep every sheet, and what is calculated can be saved.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculators/calculator_inputs.h"
#include "calculators/messages.h"
#include "calculators/report_save.h"
#include "calculators/schedule_worksheet.h"
#include "financial/tests/calculator_runner.h"
#include "testing/test_home.h"
#include "worksheet/workbook_io.h"
#include "settings/file_lock.h"

#include "testing/shell_command.h"

namespace zentivo::financial {
namespace {

using zentivo::test_support::testHome;

using test_shell::commandOutput;
using test_shell::commandSucceeds;

// A two-column sheet with one dated row and a total, named as given.
calculators::WorksheetTable smallTable(const std::string& sheet) {
  return {sheet, {"Month", "Payment"}, {{"2026/01/31", "500.00"}, {"Total:", "500.00"}}};
}

// Deletes and recreates the folder so each test starts without a workbook from an earlier run.
std::filesystem::path freshFolder(const std::string& name) {
  const auto folder = testHome() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A workbook made by another spreadsheet program, with a time past one day and a date
// with its time of day, then a schedule saved beside them: xlrd reads the same numbers.
TEST(WorkbookSaveTest, OtherSheetsKeepTheirDatesTimesAndNumbers) {
  if (!test_shell::hasProgram("ssconvert")) GTEST_SKIP() << "Gnumeric's ssconvert is not installed";
  // Both checks skip rather than fail when the program is missing.
  if (!commandSucceeds("/usr/bin/python3 -c 'import xlrd'")) GTEST_SKIP() << "python3-xlrd is not installed";
  const auto folder = freshFolder("kept-values");
  const auto csv = folder / "Budget.csv";
  const auto book = folder / "book.xls";
  std::FILE* file = std::fopen(csv.c_str(), "w");
  ASSERT_NE(file, nullptr);
  // A date with a time, a duration past one day, a decimal and a large whole number.
  std::fputs("Name,When,Time,Amount,Big\nrent,2026-03-02 14:30,36:30:00,12.5,1234567\n", file);
  std::fclose(file);
  // Converts the CSV to a BIFF8 .xls, the kind another spreadsheet program writes.
  commandOutput("ssconvert -T Gnumeric_Excel:excel_biff8 '" + csv.string() + "' '" + book.string() + "' 2>&1");
  ASSERT_TRUE(std::filesystem::exists(book));
  const std::string script = std::string(ZENTIVO_WORKSHEET_TEST_SCRIPTS) + "/read_with_xlrd.py";
  // --types adds a kind to number cells, as number:12.5 shows below.
  const std::string read = "/usr/bin/python3 '" + script + "' '" + book.string() + "' --types";
  const std::string before = commandOutput(read);
  // The date-time and the time are date cells holding the whole serial number.
  ASSERT_NE(before.find("row\trent\t46083.604166666664\t1.5208333333333333\tnumber:12.5\tnumber:1234567.0\n"),
            std::string::npos)
      << before;

  std::string error;
  ASSERT_TRUE(calculators::saveScheduleWorksheet(book.string(), smallTable("LoanPayments"), error)) << error;
  const std::string after = commandOutput(read);
  // The dump of the old sheets must be a prefix of the new one: their cells are unchanged and the
  // new sheet follows them.
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_NE(after.find("sheet\tLoanPayments\n"), std::string::npos) << after;
  // Shown in full by a spreadsheet too: the hours past a day and the time of day.
  const auto back = folder / "back.csv";
  commandOutput("ssconvert '" + book.string() + "' '" + back.string() + "' 2>&1");
  const std::string shown = commandOutput("cat '" + back.string() + "'");
  EXPECT_NE(shown.find("36:30:00"), std::string::npos) << shown;
  EXPECT_NE(shown.find("14:30"), std::string::npos) << shown;
}

// Ten forked processes each add their own sheet to one workbook that does not exist yet. All ten
// sheets present at the end means no save overwrote another.
TEST(WorkbookSaveTest, TenParallelSavesOfDifferentSheetsKeepEverySheet) {
  const auto book = (freshFolder("parallel-saves") / "book.xls").string();
  std::vector<pid_t> children;
  for (int run = 0; run < 10; ++run) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string error;
      ::_exit(calculators::saveScheduleWorksheet(book, smallTable("Sheet" + std::to_string(run)), error) ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // Each child must have ended normally with status 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const auto workbook = worksheet::read_workbook_file(book);
  ASSERT_TRUE(workbook);
  // The workbook started absent, so it holds exactly these ten sheets.
  EXPECT_EQ(workbook->sheets.size(), 10u);
  for (int run = 0; run < 10; ++run) EXPECT_TRUE(worksheet::find_sheet(*workbook, "Sheet" + std::to_string(run))) << run;
}

TEST(WorkbookSaveTest, AWorkbookLockedByAnotherRunIsNotTouched) {
  const auto book = (freshFolder("locked-book") / "book.xls").string();
  std::string error;
  ASSERT_TRUE(calculators::saveScheduleWorksheet(book, smallTable("First"), error)) << error;
  // Takes the lock on the path the saves check, with no wait, and keeps it through the saves
  // below.
  const auto held = settings::FileLock::acquire(calculators::workbookLockPath(book), std::chrono::milliseconds(0));
  ASSERT_TRUE(held);
  // A 50 ms wait keeps the test short; the schedule save and the report save both give up with the
  // same message.
  EXPECT_FALSE(calculators::saveScheduleWorksheet(book, smallTable("Second"), error, std::chrono::milliseconds(50)));
  EXPECT_EQ(error, "Error writing file: " + book + " is locked by another run");
  EXPECT_FALSE(calculators::saveReportWorkbook(book, {"line"}, error, std::chrono::milliseconds(50)));
  EXPECT_EQ(error, "Error writing file: " + book + " is locked by another run");
  // The one sheet from the first save is all the workbook holds.
  EXPECT_EQ(worksheet::read_workbook_file(book)->sheets.size(), 1u);
}

TEST(WorkbookSaveTest, EveryFailureSaysWhatFailedAndWhy) {
  const auto folder = freshFolder("failed-books");
  std::string error;
  const auto text = (folder / "text.xls").string();
  std::FILE* file = std::fopen(text.c_str(), "w");
  std::fputs("just text\n", file);
  std::fclose(file);
  EXPECT_FALSE(calculators::saveScheduleWorksheet(text, smallTable("Loan"), error));
  // rfind with position 0 matches only at the start, so this checks that the message begins with
  // the prefix; more detail may follow.
  EXPECT_EQ(error.rfind("Error writing file: " + text + " is not a workbook", 0), 0u) << error;
  EXPECT_FALSE(calculators::saveScheduleWorksheet((folder / "none" / "b.xls").string(), smallTable("Loan"), error));
  EXPECT_EQ(error, "Error writing file: the folder " + (folder / "none").string() + " does not exist");
  // The failed save does not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists(folder / "none"));
  std::filesystem::create_directories(folder / "read-only");
  std::filesystem::permissions(folder / "read-only", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root ignores the permission bits, so the write would succeed; the check is skipped for root.
  if (::geteuid() != 0) {
    EXPECT_FALSE(calculators::saveReportWorkbook((folder / "read-only" / "r.xls").string(), {"line"}, error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
  }
  // Restores write permission so freshFolder can remove the folder on the next run.
  std::filesystem::permissions(folder / "read-only", std::filesystem::perms::owner_all);
}

// The calculators refuse a schedule whose sheet would pass 65536 rows with its header,
// start, total and summary rows, naming the field; the longest accepted one is saved.
struct BoundaryCase {
  const char* id;
  std::map<std::string, std::string> fields;
  std::map<std::string, std::string> choices;
  // True when the run must be accepted and its workbook save must succeed. Otherwise field is the
  // id the refusal must name.
  bool saves;
  const char* field;
};

class ScheduleBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(ScheduleBoundaryTest, WhatIsCalculatedCanBeSaved) {
  const auto& param = GetParam();
  const auto run = testing::runCalculator(param.id, param.fields, param.choices);
  if (!param.saves) {
    ASSERT_TRUE(run.refused());
    // The outcome holds a Refusal here, since refused() was just asserted.
    const auto& refusal = std::get<calculators::Refusal>(run.outcome);
    EXPECT_EQ(refusal.message, calculators::messages::kScheduleTooLong);
    ASSERT_TRUE(refusal.field);
    // refusal.field is an index into the calculator's fields.
    EXPECT_EQ(run.calculator.fields[*refusal.field].id, param.field);
    return;
  }
  ASSERT_FALSE(run.refused()) << run.refusal();
  const auto book = testHome() / (std::string("boundary-") + param.id + ".xls");
  // Removes an earlier workbook so the save writes a new file rather than adding to an old one.
  std::filesystem::remove(book);
  const calculators::HistoryRecord record{calculators::readInputs(run.calculator, run.texts, run.choices), run.calculation()};
  // No PDF writer is needed for an .xls path.
  const auto saved = calculators::saveCalculatorReport(run.calculator, calculators::ReportSource{record, run.texts}, book.string(), nullptr);
  EXPECT_TRUE(saved.saved) << saved.message;
}

// The counts 65533, 65535 and 70000 show that the refusal holds across the range above the limit,
// not at one value.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScheduleBoundaryTest,
    ::testing::Values(
        // 12 × 5460 = 65520 payments fit; 12 × 5461 = 65532 passed the old count but not the sheet.
        BoundaryCase{"loan-payment", {{"amount", "100000"}, {"rate", "5"}, {"length", "5460"}},
                     {{"frequency", "Monthly"}, {"unit", "Years"}}, true, ""},
        BoundaryCase{"loan-payment", {{"amount", "100000"}, {"rate", "5"}, {"length", "5461"}},
                     {{"frequency", "Monthly"}, {"unit", "Years"}}, false, "length"},
        // The periods and three summary rows: 65532 fill the sheet, 65533 to 65535 passed the old count.
        BoundaryCase{"investment-future-value", {{"present-value", "1000"}, {"periods", "65532"}, {"rate", "1"}, {"months", "1"}},
                     {}, true, ""},
        BoundaryCase{"investment-future-value", {{"present-value", "1000"}, {"periods", "65533"}, {"rate", "1"}, {"months", "1"}},
                     {}, false, "periods"},
        BoundaryCase{"investment-future-value", {{"present-value", "1000"}, {"periods", "65535"}, {"rate", "1"}, {"months", "1"}},
                     {}, false, "periods"},
        BoundaryCase{"investment-future-value", {{"present-value", "1000"}, {"periods", "70000"}, {"rate", "1"}, {"months", "1"}},
                     {}, false, "periods"}),
    [](const ::testing::TestParamInfo<BoundaryCase>& test) { return "case" + std::to_string(test.index); });

}  // namespace
}  // namespace zentivo::financial
