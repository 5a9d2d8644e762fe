#include <gtest/gtest.h>

#include "calculators/messages.h"
#include "catalogue/calculator_catalogue.h"
#include "financial/tests/calculator_runner.h"
#include "testing/case_name.h"

namespace zentivo::financial {
namespace {

using testing::runCalculator;

TEST(LoanPaymentTest, ClassicLoanPaysFiveHundredAMonthOverOneHundredTwentyLines) {
  const auto run = runCalculator("loan-payment", {{"amount", "41210.74"}, {"rate", "8"}, {"length", "10"},
                                                   {"start", "2026/01/31"}},
                                 {{"frequency", "Monthly"}});
  const auto& calculation = run.calculation();
  EXPECT_EQ(calculation.shown[0], "$500.00  each month");
  const auto& lines = calculation.scheduleLines;
  // Heading, opening line, 120 payments, totals, blank, four summary lines.
  ASSERT_EQ(lines.size(), 2u + 120u + 6u);
  // Each heading ends where its column's amounts end.
  EXPECT_EQ(lines[0], "Month                Payment                  Interest                 Principal"
                      "                   Balance");
  EXPECT_EQ(lines[1].size(), lines[0].size());
  EXPECT_EQ(lines[2].size(), lines[0].size());
  EXPECT_EQ(lines[1].substr(0, 10), "2026/01/31");
  EXPECT_EQ(lines[2].substr(0, 10), "2026/02/28");
  EXPECT_EQ(lines[121].substr(lines[121].size() - 4), "0.00");  // the last payment clears the balance
  EXPECT_EQ(lines.back(), "The calculated payment is  500.00  each payment");
  EXPECT_EQ(lines[lines.size() - 2], "The amount of the loan is calculated as:  41210.74");
}

TEST(LoanPaymentTest, LastPaymentAbsorbsTheRounding) {
  const auto run = runCalculator("loan-payment", {{"amount", "1000"}, {"rate", "12"}, {"length", "1"}},
                                 {{"frequency", "Monthly"}});
  const auto& sheet = *run.calculation().worksheet;
  EXPECT_EQ(sheet.sheetName, "LoanPayments");
  EXPECT_EQ(sheet.headers, (std::vector<std::string>{"Month", "Payment", "Interest", "Principal", "Balance"}));
  // Opening row, 12 payments, totals, empty row, four summary rows.
  ASSERT_EQ(sheet.rows.size(), 1u + 12u + 1u + 1u + 4u);
  EXPECT_EQ(sheet.rows[1][1], "88.85");  // a regular payment
  EXPECT_EQ(sheet.rows[12][4], "0.00");
  EXPECT_EQ(sheet.rows[13][0], "Total:");
  double principal = 0;
  for (std::size_t r = 1; r <= 12; ++r) principal += std::stod(sheet.rows[r][3]);
  EXPECT_NEAR(principal, 1000.0, 1e-9);
}

struct CountCase {
  const char* frequency;
  const char* unit;
  int length;
  std::size_t payments;
};

class PaymentCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(PaymentCountTest, LengthUnitAndFrequencyGiveTheNumberOfPayments) {
  const auto& c = GetParam();
  const auto run = runCalculator("loan-payment", {{"amount", "10000"}, {"rate", "6"}, {"length", std::to_string(c.length)}},
                                 {{"frequency", c.frequency}, {"unit", c.unit}});
  EXPECT_EQ(run.calculation().scheduleLines.size() - 8u, c.payments);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaymentCountTest,
                         ::testing::Values(CountCase{"Quarterly", "Months", 18, 6}, CountCase{"Quarterly", "Years", 18, 72},
                                           CountCase{"Monthly", "Months", 7, 7}, CountCase{"Semi-Annual", "Months", 7, 2},
                                           CountCase{"Annual", "Years", 5, 5}, CountCase{"Each Period", "Periods", 9, 9}),
    [](const ::testing::TestParamInfo<CountCase>& testCase) { return zentivo::test_names::caseName(std::string(testCase.param.frequency) + " " + std::to_string(testCase.param.length) + " " + testCase.param.unit); });

struct RefusalCase {
  const char* amount;
  const char* rate;
  const char* length;
  std::string_view message;
};

class LoanPaymentRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LoanPaymentRefusalTest, NonsenseInputsAreRefusedWithTheirMessage) {
  const auto& c = GetParam();
  const auto run = runCalculator("loan-payment", {{"amount", c.amount}, {"rate", c.rate}, {"length", c.length}});
  EXPECT_EQ(run.refusal(), c.message) << c.amount << " " << c.rate << " " << c.length;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoanPaymentRefusalTest,
    ::testing::Values(RefusalCase{"0", "8", "10", calculators::messages::kInformationMissing},
                      RefusalCase{"1000", "8", "0", calculators::messages::kInformationMissing},
                      RefusalCase{"-5", "8", "10", calculators::messages::kValuesMakeNoSense},
                      RefusalCase{"2e15", "8", "10", calculators::messages::kValuesMakeNoSense},
                      RefusalCase{"1000", "8", "-1", calculators::messages::kValuesMakeNoSense},
                      RefusalCase{"1000", "8", "20001", calculators::messages::kValuesMakeNoSense},
                      RefusalCase{"1000", "10001", "10", calculators::messages::kValuesMakeNoSense},
                      RefusalCase{"1000", "-1", "10", calculators::messages::kValuesMakeNoSense},
                      RefusalCase{"$1,000", "8", "10", calculators::messages::kValuesMakeNoSense},
                      RefusalCase{"", "8", "10", calculators::messages::kValuesMakeNoSense}),
    [](const ::testing::TestParamInfo<RefusalCase>& testCase) { return zentivo::test_names::caseName(std::string("amount ") + testCase.param.amount + " rate " + testCase.param.rate + " length " + testCase.param.length, testCase.index); });

TEST(LoanPaymentTest, ZeroRateIsComputedAsOneTenThousandthPercent) {
  const auto zero = runCalculator("loan-payment", {{"amount", "1200"}, {"rate", "0"}, {"length", "1"}});
  const auto tiny = runCalculator("loan-payment", {{"amount", "1200"}, {"rate", "0.0001"}, {"length", "1"}});
  EXPECT_EQ(zero.calculation().results[0], tiny.calculation().results[0]);
  EXPECT_EQ(zero.calculation().shown[0], "$100.00  each month");
}

TEST(LoanPaymentTest, PrintTextNamesTheLoanAndItsPayment) {
  const auto run = runCalculator("loan-payment", {{"amount", "41210.74"}, {"rate", "8"}, {"length", "10"}});
  EXPECT_EQ(run.printText(),
            "Loan payment calculation\n\n"
            "The amount of this loan is 41210.74\n"
            "The annual interest rate(%) is  8.00 \n"
            "The length of this loan is  10 Years\n"
            "The calculated payment is   $500.00  each month\n");
}

TEST(LoanPaymentTest, EachPeriodCountsInPeriodsOnly) {
  auto calculator = *catalogue::findCalculator("loan-payment");
  auto choices = calculators::initialChoices(calculator);
  calculators::selectChoice(calculator, choices, 0, 4);
  EXPECT_EQ(choices[1], 2);
  EXPECT_FALSE(calculators::isOptionEnabled(calculator, choices, 1, 0));
  EXPECT_TRUE(calculators::isOptionEnabled(calculator, choices, 1, 2));
  calculators::selectChoice(calculator, choices, 0, 2);
  EXPECT_EQ(choices[1], 1);
  EXPECT_FALSE(calculators::isOptionEnabled(calculator, choices, 1, 2));
}

TEST(LoanAmountTest, FiveHundredAMonthRepaysTheClassicLoan) {
  const auto run = runCalculator("loan-amount", {{"payment", "500"}, {"payments", "120"}, {"rate", "8"}, {"months", "1"}});
  EXPECT_DOUBLE_EQ(run.calculation().results[0], 41210.74);
  EXPECT_EQ(run.calculation().shown[0], "41210.74");
  const auto& lines = run.calculation().scheduleLines;
  EXPECT_EQ(lines[0].substr(0, 6), "period");
  EXPECT_EQ(lines[lines.size() - 6].back(), ' ');  // the totals line keeps its trailing space
  EXPECT_EQ(run.calculation().worksheet->sheetName, "CalcuAmount");
}

TEST(LoanPaymentCountTest, TenFullPaymentsAtOnePercent) {
  const auto run = runCalculator("loan-payment-count",
                                 {{"amount", "1000"}, {"payment", "100"}, {"rate", "12"}, {"months", "1"}});
  EXPECT_EQ(run.calculation().results[0], 10);
  EXPECT_EQ(run.calculation().shown[0], "10");
  EXPECT_EQ(run.calculation().scheduleLines.back(), "Total number of payments are:               10");
  EXPECT_EQ(run.calculation().worksheet->sheetName, "NumberOfLoanPayments");
}

TEST(LoanPaymentCountTest, PaymentNotAboveTheInterestIsRefused) {
  const auto run = runCalculator("loan-payment-count",
                                 {{"amount", "1000"}, {"payment", "10"}, {"rate", "12"}, {"months", "1"}});
  EXPECT_EQ(run.refusal(), calculators::messages::kPaymentBelowInterest);
}

TEST(LoanPaymentCountTest, ZeroRateCountsPlainPaymentsInsteadOfHanging) {
  const auto run = runCalculator("loan-payment-count",
                                 {{"amount", "1000"}, {"payment", "300"}, {"rate", "0"}, {"months", "1"}});
  EXPECT_EQ(run.calculation().results[0], 3);
}

}  // namespace
}  // namespace zentivo::financial
