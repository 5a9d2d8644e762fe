#include "apps/cli/calc_command.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "financial/tests/test_home.h"
#include "testing/case_name.h"

namespace zentivo::cli {
namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result calc(const Arguments& args, const financial::PdfWriter& pdf = nullptr) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = pdf ? runCalcCommand(args, out, err, pdf) : runCalcCommand(args, out, err);
  return {status, out.str(), err.str()};
}

using zentivo::financial::testing::testHome;

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(CalcCommandTest, ListsEveryCalculatorWithItsCaption) {
  const auto result = calc({"--list"});
  EXPECT_EQ(result.status, 0);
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

TEST(CalcCommandTest, ComputesAndPrintsTheSavedReportWithLfEnds) {
  const auto result = calc({"effective-rate", "rate=10", "--period", "monthly"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "Calculate Effective Interest Rate\n"
            "1. Annual Interest Rate:  10\n"
            "The Annual Effective Interest Rate is:        10.4713   \n");
}

TEST(CalcCommandTest, LoanScheduleHasOneHundredTwentyPayments) {
  const auto result = calc({"loan-payment", "amount=41210.74", "rate=8", "length=10", "start=2026-01-31",
                            "--frequency", "Monthly"});
  ASSERT_EQ(result.status, 0) << result.err;
  long lines = 0;
  for (const char c : result.out) lines += c == '\n';
  EXPECT_EQ(lines, 128);
  EXPECT_NE(result.out.find("\n2026/02/28"), std::string::npos);
  EXPECT_NE(result.out.find("The calculated payment is  500.00  each payment\n"), std::string::npos);
}

TEST(CalcCommandTest, RefusalIsShownOnStandardError) {
  const auto result = calc({"loan-payment", "amount=0", "rate=8", "length=10"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("I cannot perform your calculation", 0), 0u);
}

std::string joinedWords(const Arguments& words) {
  std::string joined;
  for (const auto& word : words) joined += word + " ";
  return joined;
}

struct UsageCase {
  Arguments args;
  const char* mentions;
};

class CalcUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CalcUsageTest, BadCommandLinesExitWithStatusTwo) {
  const auto result = calc(GetParam().args);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find(GetParam().mentions), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcUsageTest,
    ::testing::Values(UsageCase{{}, "usage"}, UsageCase{{"no-such"}, "no-such"},
                      UsageCase{{"--list", "no-such"}, "no-such"},
                      UsageCase{{"effective-rate", "colour=red"}, "colour"},
                      UsageCase{{"effective-rate", "--compounding", "monthly"}, "compounding"},
                      UsageCase{{"effective-rate", "--period", "fortnightly"}, "Daily|Weekly"},
                      UsageCase{{"effective-rate", "rate"}, "field=value"},
                      UsageCase{{"effective-rate", "--save"}, "needs a value"},
                      UsageCase{{"loan-amount", "start=31/01/2026"}, "date"},
                      UsageCase{{"loan-payment", "amount=1", "length=1", "--unit", "periods"}, "not available"},
                      UsageCase{{"effective-rate", "--save", "x.pdf"}, "PDF"}),
    [](const ::testing::TestParamInfo<UsageCase>& testCase) { return zentivo::test_names::caseName(joinedWords(testCase.param.args), testCase.index); });

struct CalculatorRun {
  Arguments args;
  const char* expected;  // a line the report must hold
};

class FinancialOneTest : public ::testing::TestWithParam<CalculatorRun> {};

TEST_P(FinancialOneTest, EveryCalculatorRunsFromTheCommandLine) {
  const auto result = calc(GetParam().args);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find(GetParam().expected), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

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
  const auto result = calc({"effective-rate", "rate=10", "--save", base.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(readBytes(base.string() + ".txt"),
            "Calculate Effective Interest Rate\r\n"
            "1. Annual Interest Rate:  10\r\n"
            "The Annual Effective Interest Rate is:        10.4713  \r\n");
  const auto html = testHome() / "cli-report.html";
  ASSERT_EQ(calc({"effective-rate", "--save", html.string()}).status, 0);
  EXPECT_NE(readBytes(html).find("<pre>Calculate Effective Interest Rate\n"), std::string::npos);
}

TEST(CalcCommandTest, PdfSaveUsesTheGivenWriter) {
  std::string written;
  const auto path = testHome() / "cli-report.pdf";
  const auto result = calc({"effective-rate", "--save", path.string()},
                           [&](const std::filesystem::path& target, const std::string& text) {
                             written = target.string() + ":" + text.substr(0, 9);
                             return true;
                           });
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(written, path.string() + ":Calculate");
}

TEST(CalcCommandTest, UncreatableFileFailsWithTheDialogsMessage) {
  const auto result = calc({"effective-rate", "--save", (testHome() / "missing" / "x.txt").string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Couldn't create the file!\n");
}

}  // namespace
}  // namespace zentivo::cli
