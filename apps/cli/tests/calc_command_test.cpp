/*
 * Tests the calc command by calling runCalcCommand with string streams in place of the console and
 * checking its exit status and both outputs. The calc helper captures status, standard output and
 * standard error. Tests cover listings, shown results, usage errors (status 2), refusals (status
 * 1), saving as text, HTML, XLS and PDF, and failed saves: to a FIFO, to a missing folder, and
 * under a file-size limit in a forked child. The workbook tests read the saved XLS with python's
 * xlrd and Gnumeric's ssconvert and are skipped when those tools are missing. Saved files go under
 * testHome().
 */
#include "apps/cli/calc_command.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "calculators/calculator_inputs.h"
#include "calculators/calculator_run.h"
#include "calculators/report_text.h"
#include "catalogue/calculator_catalogue.h"
#include "testing/test_home.h"
#include "tools/numbers/number_tool_calculators.h"
#include "testing/case_name.h"
#include "testing/shell_command.h"

namespace zentivo::cli {
namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

// With a PDF writer the four-argument overload runs; without one the three-argument overload runs,
// and that path is the one most tests exercise.
Result calc(const Arguments& args, const calculators::PdfWriter& pdf = nullptr) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = pdf ? runCalcCommand(args, out, err, pdf) : runCalcCommand(args, out, err);
  return {status, out.str(), err.str()};
}

using zentivo::test_support::testHome;

using zentivo::test_support::readBytes;

TEST(CalcCommandTest, ListsEveryCalculatorWithItsCaption) {
  const auto result = calc({"--list"});
  EXPECT_EQ(result.status, 0);
  // The 37 characters are exactly the first record: 12 for the id, a tab, 23 for the caption and
  // the newline.
  EXPECT_EQ(result.out.substr(0, 37), "loan-payment\tCalculate Loan Payments\n");
  EXPECT_NE(result.out.find("\neffective-rate\tCalculate Effective Interest Rate\n"), std::string::npos);
  EXPECT_NE(result.out.find("\nmissing-variable\tCalculate the missing variable\n"), std::string::npos);
}

TEST(CalcCommandTest, ListsFieldsAndChoicesOfOneCalculator) {
  const auto result = calc({"--list", "loan-payment"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "field\tamount\tLoan Amount:\n"
            "field\trate\tAnnual Interest Rate:\n"
            "field\tlength\tLoan Length:\n"
            "field\tstart\tStart Time:\n"
            "choice\tfrequency\tAnnual|Semi-Annual|Quarterly|Monthly|Each Period\n"
            "choice\tunit\tMonths|Years|Periods\n");
}

TEST(CalcCommandTest, PrintsTheShownResultThenTheSavedReportWithLfEnds) {
  // The shown result line comes first, then an empty line, then the report with LF ends; the
  // comparison is exact, so the trailing spaces of the last line count.
  const auto result = calc({"effective-rate", "rate=10", "--period", "monthly"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "The Annual Effective Interest Rate is: 10.4713\n"
            "\n"
            "Calculate Effective Interest Rate\n"
            "1. Annual Interest Rate:  10\n"
            "Payments made every month\n"
            "The Annual Effective Interest Rate is:        10.4713   \n");
}

TEST(CalcCommandTest, ResultLinesComeFirstAsTheDialogShowsThem) {
  const auto periods = calc({"investment-periods", "present-value=1000", "future-value=2000", "rate=12", "months=1"});
  ASSERT_EQ(periods.status, 0) << periods.err;
  // The prefix runs up to the first empty line, so it holds the result line and that empty line.
  EXPECT_EQ(periods.out.substr(0, periods.out.find("\n\n") + 2),
            "To reach this investment goal, the total number of periods is: 70\n\n");
  const auto loan = calc({"loan-payment", "amount=41210.74", "rate=8", "length=10"});
  ASSERT_EQ(loan.status, 0) << loan.err;
  EXPECT_EQ(loan.out.substr(0, loan.out.find('\n')), "The calculated payment is $500.00  each month");
  const auto found = calc({"missing-variable", "--find", "interest"});
  ASSERT_EQ(found.status, 0) << found.err;
  EXPECT_EQ(found.out.substr(0, found.out.find('\n')), "Interest Rate(%): 8.00");  // the field it fills
}

TEST(CalcCommandTest, LoanScheduleHasOneHundredTwentyPayments) {
  const auto result = calc({"loan-payment", "amount=41210.74", "rate=8", "length=10", "start=2026-01-31",
                            "--frequency", "Monthly"});
  ASSERT_EQ(result.status, 0) << result.err;
  long lines = 0;
  for (const char c : result.out) lines += c == '\n';
  // A start on January 31 puts the first payment on the last day of February, 2026/02/28.
  EXPECT_EQ(lines, 130);  // the result line and an empty line, then the schedule
  EXPECT_NE(result.out.find("\n2026/02/28"), std::string::npos);
  EXPECT_NE(result.out.find("The calculated payment is  500.00  each payment\n"), std::string::npos);
}

TEST(CalcCommandTest, RefusalIsShownOnStandardError) {
  const auto result = calc({"loan-payment", "amount=0", "rate=8", "length=10"});
  // rfind(text, 0) == 0 is a starts-with test; a refusal prints nothing on standard output.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("I cannot perform your calculation", 0), 0u);
}

// Each word is followed by one space, so {"a", "b"} gives "a b "; the result names test cases and
// labels failures.
std::string joinedWords(const Arguments& words) {
  std::string joined;
  for (const auto& word : words) joined += word + " ";
  return joined;
}

struct UsageCase {
  Arguments args;
  // A substring that standard error must contain.
  const char* mentions;
};

class CalcUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CalcUsageTest, BadCommandLinesExitWithStatusTwo) {
  const auto result = calc(GetParam().args);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find(GetParam().mentions), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}

// A missing --save value and an empty file name give different messages. "x.pdf" fails here
// because calc passes no PDF writer and the three-argument overload is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcUsageTest,
    ::testing::Values(UsageCase{{}, "usage"}, UsageCase{{"no-such"}, "no-such"},
                      UsageCase{{"--list", "no-such"}, "no-such"},
                      UsageCase{{"effective-rate", "colour=red"}, "colour"},
                      UsageCase{{"effective-rate", "--compounding", "monthly"}, "compounding"},
                      UsageCase{{"effective-rate", "--period", "fortnightly"}, "Daily|Weekly"},
                      UsageCase{{"effective-rate", "rate"}, "field=value"},
                      UsageCase{{"effective-rate", "--save"}, "needs a value"},
                      UsageCase{{"effective-rate", "--save", ""}, "needs a file name"},
                      UsageCase{{"effective-rate", "--save="}, "needs a file name"},
                      UsageCase{{"loan-amount", "start=31/01/2026"}, "date"},
                      UsageCase{{"loan-payment", "amount=1", "length=1", "--unit", "periods"}, "not available"},
                      UsageCase{{"effective-rate", "--save", "x.pdf"}, "PDF"}),
    [](const ::testing::TestParamInfo<UsageCase>& testCase) { return zentivo::test_names::caseName(joinedWords(testCase.param.args), testCase.index); });

struct CalculatorRun {
  Arguments args;
  const char* expected;  // a line the report must hold
};

class FinancialOneTest : public ::testing::TestWithParam<CalculatorRun> {};

// Command-line output must use LF ends only, so any '\r' fails the case.
TEST_P(FinancialOneTest, EveryCalculatorRunsFromTheCommandLine) {
  const auto result = calc(GetParam().args);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find(GetParam().expected), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

// The cases agree with each other: a payment of 500 over 120 months at 8% gives a loan of
// 41210.74, and that loan gives back 500.00; 1000 grows to 1126.84 in 12 months at 12%, and
// 1126.83 discounts back to 1000.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinancialOneTest,
    ::testing::Values(
        CalculatorRun{{"loan-payment", "amount=41210.74", "rate=8", "length=10", "start=2026-01-31"},
                      "\n2026/02/28            500.00"},
        CalculatorRun{{"loan-payment-count", "amount=1000", "payment=100", "rate=12", "months=1"},
                      "\nTotal number of payments are:               10\n"},
        CalculatorRun{{"loan-amount", "payment=500", "payments=120", "rate=8", "months=1"},
                      "\nThe amount of the loan is calculated as:  41210.74\n"},
        CalculatorRun{{"investment-future-value", "present-value=1000", "periods=12", "rate=12", "months=1"},
                      "\nThe future value of this investment is       1126.84\n"},
        CalculatorRun{{"investment-periods", "present-value=1000", "future-value=2000", "rate=12", "months=1"},
                      "\nTotal Investment time is                             70 months\n"},
        CalculatorRun{{"investment-rate", "present-value=1000", "future-value=2000", "periods=10", "months=12"},
                      "\nThe annual interest rate(%) is                     7.18\n"},
        CalculatorRun{{"investment-present-value", "future-value=1126.83", "periods=12", "rate=12", "months=1"},
                      "\nThe Initial Investment Required is             1000.00\n"},
        CalculatorRun{{"effective-rate", "rate=10", "--period", "MONTHLY"}, "10.4713"},
        CalculatorRun{{"missing-variable", "--find", "interest"}, "\nInterest Rate(%):              8.0000\n"}),
    [](const ::testing::TestParamInfo<CalculatorRun>& testCase) { return zentivo::test_names::caseName(testCase.param.args.front(), testCase.index); });

TEST(CalcCommandTest, SaveWritesTheFileAsTheDialogDoes) {
  const auto base = testHome() / "cli-report";
  // A name without an extension is saved as a .txt file, and saved text uses CRLF ends, unlike the
  // printed output.
  const auto result = calc({"effective-rate", "rate=10", "--save", base.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(readBytes(base.string() + ".txt"),
            "Calculate Effective Interest Rate\r\n"
            "1. Annual Interest Rate:  10\r\n"
            "Payments made every month\r\n"
            "The Annual Effective Interest Rate is:        10.4713  \r\n");
  const auto html = testHome() / "cli-report.html";
  ASSERT_EQ(calc({"effective-rate", "--save", html.string()}).status, 0);
  // An .html name is saved as HTML with the report inside <pre> and LF ends.
  EXPECT_NE(readBytes(html).find("<pre>Calculate Effective Interest Rate\n"), std::string::npos);
}

// The command line writes a report piece by piece; the pieces make the saved report's text.
TEST(CalcCommandTest, TheReportWrittenInPiecesIsTheSavedText) {
  int compared = 0;
  for (const auto& calculator : catalogue::allCalculators()) {
    if (tools::writesListAsMade(calculator.id)) continue;
    // The fixed date makes the initial field texts, and so every run, the same each time.
    const auto texts = calculators::initialFieldTexts(calculator, calculators::CalendarDate{2026, 3, 14});
    const auto run = calculators::runCalculation(calculator, texts, calculators::initialChoices(calculator));
    const auto* calculated = std::get_if<calculators::CalculatedRun>(&run);
    // Calculators whose initial values are refused have no report to compare and are skipped.
    if (calculated == nullptr) continue;
    ++compared;
    // Both line ends are checked, because the piecewise writer must match the whole text for
    // printing and for saving.
    for (const std::string_view lineEnd : {calculators::kPrintLineEnd, calculators::kSaveLineEnd}) {
      std::string pieces;
      calculators::writeSaveReportText(calculator, calculated->source(), lineEnd,
                                       [&pieces](std::string_view piece) { pieces += piece; });
      EXPECT_EQ(pieces, calculators::saveReportText(calculator, calculated->source(), lineEnd)) << calculator.id;
    }
  }
  // More than 20 compared calculators keeps the loop from passing when nearly every calculator is
  // skipped.
  EXPECT_GT(compared, 20);
}

// Only a PDF save needs the window's libraries; help, usage errors and other files do not.
TEST(CalcCommandTest, SavesAsPdfOnlyForAValidRequestOfAPdfFile) {
  // The extension is matched without regard to case ("R.PDF" counts) and must come last
  // ("r.pdf.txt" does not count); --help, a missing name, --list and an empty command line never
  // count as a PDF save.
  const struct {
    Arguments args;
    bool pdf;
  } cases[] = {
      {{"effective-rate", "--save", "r.pdf"}, true},
      {{"effective-rate", "rate=5", "--save=R.PDF"}, true},
      {{"effective-rate", "--save", "r.xls"}, false},
      {{"effective-rate", "--save", "r.pdf.txt"}, false},
      {{"effective-rate"}, false},
      {{"effective-rate", "--save", "r.pdf", "--help"}, false},
      {{"effective-rate", "--save"}, false},
      {{"--list", "--save", "r.pdf"}, false},
      {{}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(savesAsPdf(c.args), c.pdf) << joinedWords(c.args);
}

TEST(CalcCommandTest, PdfSaveUsesTheGivenWriter) {
  std::string written;
  const auto path = testHome() / "cli-report.pdf";
  // The writer receives the report text and returns the bytes to store; the file then holds
  // exactly "%PDF Calculate".
  const auto result = calc({"effective-rate", "--save", path.string()}, [&](const std::string& text) {
    written = text.substr(0, 9);
    return std::optional<std::string>("%PDF " + written);
  });
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(written, "Calculate");
  EXPECT_EQ(readBytes(path), "%PDF Calculate");
}

TEST(CalcCommandTest, UncreatableFileFailsWithTheDialogsMessage) {
  // The folder "missing" does not exist, so the file cannot be created.
  const auto result = calc({"effective-rate", "--save", (testHome() / "missing" / "x.txt").string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err.rfind("zentivo calc: Couldn't create the file! (the folder ", 0), 0u) << result.err;
  // The whole message is one line ending in a single newline.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1);
}

TEST(CalcCommandTest, APipeIsRefusedWithoutWaitingForAReader) {
  const auto fifo = testHome() / "report-pipe.txt";
  std::filesystem::remove(fifo);
  // Opening a FIFO for writing would block until a reader appears, so the command must refuse it
  // before opening; the FIFO must still be there afterwards.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto result = calc({"effective-rate", "--save", fifo.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("is not a regular file"), std::string::npos) << result.err;
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// The save runs in a child process whose file-size limit is a few bytes.
int saveUnderSizeLimit(const Arguments& args) {
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    std::ostringstream out;
    std::ostringstream err;
    ::_exit(runCalcCommand(args, out, err));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A first save of a small loan writes each file normally; the larger save under the limit must
// exit with 1 and leave the earlier bytes untouched, for text, HTML and XLS alike.
TEST(CalcCommandTest, AFailedWriteLeavesTheOldReportAndExitsWithOne) {
  for (const char* name : {"kept.txt", "kept.html", "kept.xls"}) {
    const auto path = testHome() / name;
    ASSERT_EQ(calc({"loan-payment", "amount=1000", "rate=8", "length=1", "--save", path.string()}).status, 0);
    const std::string old = readBytes(path);
    EXPECT_EQ(saveUnderSizeLimit({"loan-payment", "amount=9000", "rate=8", "length=2", "--save", path.string()}), 1)
        << name;
    EXPECT_EQ(readBytes(path), old) << name;
  }
}

// Zero months between payments is refused with status 1, and the message names both the field and
// its label.
TEST(CalcCommandTest, ZeroMonthsBetweenPaymentsIsRefused) {
  const auto result = calc({"loan-amount", "payment=500", "payments=12", "rate=8", "months=0"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("One of the values entered does not make sense.", 0), 0u) << result.err;
  EXPECT_NE(result.err.find("(field months: Months between payments:)"), std::string::npos) << result.err;
}

using test_shell::commandOutput;
using test_shell::commandSucceeds;

// The result always has at least one part: "" gives {""}, and "a\tb\t" gives {"a", "b", ""}.
std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

// Rows of each sheet as the xlrd script prints them, numbers marked "number:".
std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> sheetsByXlrd(const std::string& book) {
  const std::string script = std::string(ZENTIVO_WORKSHEET_TEST_SCRIPTS) + "/read_with_xlrd.py";
  std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> sheets;
  for (const auto& line : splitAt(commandOutput("/usr/bin/python3 '" + script + "' '" + book + "' --types"), '\n')) {
    auto cells = splitAt(line, '\t');
    if (cells.front() == "sheet" && cells.size() == 2) sheets.push_back({cells[1], {}});
    else if (cells.front() == "row" && !sheets.empty()) sheets.back().second.emplace_back(cells.begin() + 1, cells.end());
  }
  return sheets;
}

// The first two rows are skipped, and a row counts only when its first cell starts with "20", so
// headers and the total row are not counted.
std::size_t datedRows(const std::vector<std::vector<std::string>>& rows) {
  std::size_t count = 0;
  for (std::size_t r = 2; r < rows.size(); ++r) count += rows[r].front().rfind("20", 0) == 0;
  return count;
}

class ScheduleWorkbookTest : public ::testing::Test {
 protected:
  // The same loan saved monthly, then quarterly, into one workbook.
  void SetUp() override {
    std::filesystem::remove(book_);
    for (const char* frequency : {"Monthly", "Quarterly"}) {
      const auto result = calc({"loan-payment", "amount=10000", "rate=8", "length=10", "start=2026-01-31",
                                "--frequency", frequency, "--unit", "Years", "--save", book_.string()});
      ASSERT_EQ(result.status, 0) << result.err;
    }
  }
  const std::filesystem::path book_ = testHome() / "t.xls";
};

TEST_F(ScheduleWorkbookTest, XlrdFindsTheNewScheduleAloneAndTheOldOneInTheBackup) {
  if (!commandSucceeds("/usr/bin/python3 -c 'import xlrd'")) GTEST_SKIP() << "python3-xlrd is not installed";
  const auto sheets = sheetsByXlrd(book_.string());
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].first, "LoanPayments");
  EXPECT_EQ(sheets[0].second.front(), (std::vector<std::string>{"Quarter", "Payment", "Interest", "Principal", "Balance"}));
  // Ten years paid quarterly make 40 dated rows, and the monthly schedule kept in the backup makes
  // 120.
  EXPECT_EQ(datedRows(sheets[0].second), 40u);
  EXPECT_EQ(sheets[1].first, "WorksheetBackup");
  EXPECT_EQ(sheets[1].second.front().front(), "Month");
  EXPECT_EQ(datedRows(sheets[1].second), 120u);
  // Amounts are numeric cells, dates and words stay text.
  const auto& firstPayment = sheets[0].second[2];
  // The first quarterly payment falls three months after January 31, on April 30.
  EXPECT_EQ(firstPayment[0].rfind("2026/04/30", 0), 0u);
  for (std::size_t column = 1; column < 5; ++column) {
    EXPECT_EQ(firstPayment[column].rfind("number:", 0), 0u) << firstPayment[column];
  }
}

TEST_F(ScheduleWorkbookTest, GnumericReadsBothSheetsAndSumsThePayments) {
  if (!test_shell::hasProgram("ssconvert")) GTEST_SKIP() << "Gnumeric's ssconvert is not installed";
  // ssconvert -S writes one CSV per sheet and puts the sheet name in place of %s, which gives
  // t_LoanPayments.csv and t_WorksheetBackup.csv.
  const auto csv = testHome() / "t_%s.csv";
  commandOutput("ssconvert -T Gnumeric_stf:stf_assistant -O 'format=preserve separator=,' -S '" + book_.string() +
                "' '" + csv.string() + "' 2>/dev/null");
  const auto rows = splitAt(readBytes(testHome() / "t_LoanPayments.csv"), '\n');
  ASSERT_GT(rows.size(), 43u);
  EXPECT_EQ(rows[0], "Quarter,Payment,Interest,Principal,Balance");
  EXPECT_EQ(splitAt(readBytes(testHome() / "t_WorksheetBackup.csv"), '\n')[0],
            "Month,Payment,Interest,Principal,Balance");
  // Row 0 is the header, rows 2 to 41 are the 40 payments and row 42 is the total, which is why
  // the sum below covers B3:B42.
  const auto total = splitAt(rows[42], ',');
  ASSERT_EQ(total.front(), "Total:");

  const std::string script = std::string(ZENTIVO_WORKSHEET_TEST_SCRIPTS) + "/sum_with_gnumeric.py";
  const std::string sum = commandOutput("python3 '" + script + "' '" + book_.string() + "' LoanPayments B3:B42");
  ASSERT_FALSE(sum.empty());
  // The spreadsheet's own sum of the payment column must match the saved Total within half a cent.
  EXPECT_NEAR(std::stod(sum), std::stod(total[1]), 0.005) << sum;
}

// Each record of every listing is one line of three tab-separated parts, also
// for a label that breaks over two lines in its dialog.
TEST(CalcCommandTest, EveryListingKeepsOneRecordPerLine) {
  const auto all = calc({"--list"});
  ASSERT_EQ(all.status, 0);
  std::istringstream calculators(all.out);
  std::string entry;
  int listed = 0;
  // Every calculator from the full listing is listed on its own; each record must have kind field,
  // list or choice and exactly two tabs.
  while (std::getline(calculators, entry)) {
    ASSERT_NE(entry.find('\t'), std::string::npos) << entry;
    const std::string id = entry.substr(0, entry.find('\t'));
    const auto fields = calc({"--list", id});
    ASSERT_EQ(fields.status, 0) << id;
    std::istringstream records(fields.out);
    std::string record;
    while (std::getline(records, record)) {
      const auto kind = record.substr(0, record.find('\t'));
      EXPECT_TRUE(kind == "field" || kind == "list" || kind == "choice") << id << ": " << record;
      EXPECT_EQ(std::count(record.begin(), record.end(), '\t'), 2) << id << ": " << record;
    }
    ++listed;
  }
  // More than 50 listed calculators keeps the check from passing on a short or empty listing.
  EXPECT_GT(listed, 50);
  EXPECT_NE(calc({"--list", "internal-rate-of-return"})
                .out.find("field\tresidual\tResidual value at end of productive life:\n"),
            std::string::npos);
}

TEST(CalcCommandTest, ListFieldsAreListedAsLists) {
  const auto result = calc({"--list", "net-present-value"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("field\tperiod\tWhich Period :\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("list\tcash-flows\tCash flows:\n"), std::string::npos) << result.out;
}

// The overload with an input stream reads "@-" lists from the given text, and the null writer
// leaves PDF saving out.
Result calcWithInput(const Arguments& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCalcCommand(args, in, out, err, nullptr);
  return {status, out.str(), err.str()};
}

TEST(CalcCommandTest, ListValuesComeInlineFromAFileOrFromStandardInput) {
  const std::string expected = "Net Present Value is : 481.590000   \n";
  // 100/1.1 + 200/1.21 + 300/1.331 = 90.909 + 165.289 + 225.394 = 481.59.
  const auto inline_ = calc({"net-present-value", "rate=10", "years=3", "cash-flows=100,200,300"});
  EXPECT_EQ(inline_.status, 0) << inline_.err;
  EXPECT_NE(inline_.out.find(expected), std::string::npos) << inline_.out;

  const auto path = testHome() / "flows.txt";
  std::ofstream(path) << "100\n200\n300\n";
  const auto fromFile = calc({"net-present-value", "rate=10", "years=3", "cash-flows=@" + path.string()});
  EXPECT_EQ(fromFile.out, inline_.out);

  // Values read from standard input with CRLF ends must give the same output as the inline list.
  const auto fromInput = calcWithInput({"net-present-value", "rate=10", "years=3", "cash-flows=@-"}, "100\r\n200\r\n300\r\n");
  EXPECT_EQ(fromInput.out, inline_.out);
}

TEST(CalcCommandTest, ListProblemsAreReported) {
  const auto missing = calc({"net-present-value", "years=1", "cash-flows=@" + (testHome() / "no-such-file").string()});
  // An unreadable list file is a usage error (status 2), but too few cash flows for three years is
  // a refusal (status 1) with only that message.
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot read the list file"), std::string::npos) << missing.err;
  const auto few = calc({"net-present-value", "rate=10", "years=3", "cash-flows=1,2"});
  EXPECT_EQ(few.status, 1);
  EXPECT_EQ(few.err, "need more cash flow information\n");
}

}  // namespace
}  // namespace zentivo::cli
