// The calculators of the "Financial 2..." page: their worked cases and edge cases.
#include <cmath>

#include <gtest/gtest.h>

#include "financial/tests/calculator_runner.h"
#include "tools/tool_calculators.h"

namespace zentivo::financial {
namespace {

using testing::runCalculator;

// One worked case: calculator id, field texts and choice options by id (options by their list
// text), the expected first result and its shown text; fields not named keep their initial texts.
struct ResultCase {
  const char* name;
  const char* calculator;
  std::map<std::string, std::string> fields;
  std::map<std::string, std::string> choices;
  double expected;
  const char* shown;
};

class FinancialTwoResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(FinancialTwoResultTest, ComputesTheWorkedCase) {
  const auto& c = GetParam();
  const auto run = runCalculator(c.calculator, c.fields, c.choices);
  // ASSERT stops the case on a refusal, since calculation() below would throw.
  ASSERT_FALSE(run.refused()) << run.refusal();
  // A tolerance of 1e-9 means the first result must already be the rounded value, not the raw
  // formula value.
  EXPECT_NEAR(run.calculation().results[0], c.expected, 1e-9);
  EXPECT_EQ(run.calculation().shown[0], c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinancialTwoResultTest,
    ::testing::Values(
        ResultCase{"ZeroCouponYield", "zero-coupon-yield", {{"par", "1000"}, {"price", "900"}, {"years", "2"}}, {},
                   5.338, "5.3380"},
        ResultCase{"DiscountedCashFlowCountsPaymentsNotYears",
                   "discounted-cash-flow",
                   {{"rate", "12"}, {"payment", "100"}, {"years", "10"}},
                   {{"compounding", "Monthly"}, {"series", "Monthly"}},
                   947.13,
                   "947.13"},
        ResultCase{"InterestYieldOf365ExactDays",
                   "interest-yield-by-days",
                   {{"rate", "10"}, {"amount", "1000"}, {"years", "0"}, {"months", "0"}, {"days", "365"}},
                   {{"compounding", "Annual"}, {"interest", "Exact"}},
                   100.0,
                   "100.00"},
        ResultCase{"UnpaidBalance", "unpaid-balance", {{"payment", "500"}, {"periods", "120"}, {"rate", "8"}}, {},
                   41210.74, "41210.74"},
        ResultCase{"VariableRateLoanQuarterly",
                   "variable-rate-loan",
                   {{"balance", "10000"}, {"rate", "12"}, {"length", "2"}},
                   {{"frequency", "Quarterly"}, {"unit", "Years"}},
                   1424.56,
                   "1424.56"},
        ResultCase{"VariableRateLoanQuarterlyInMonths",
                   "variable-rate-loan",
                   {{"balance", "10000"}, {"rate", "12"}, {"length", "24"}},
                   {{"frequency", "Quarterly"}, {"unit", "Months"}},
                   1424.56,
                   "1424.56"},
        ResultCase{"CollegeCostInWholeUnits", "college-planning", {{"inflation", "5"}, {"cost", "10000"}, {"years", "3"}},
                   {}, 11576.0, "11576.00"},
        ResultCase{"SalesTaxApportionment",
                   "sales-tax-apportionment",
                   {{"lower-rate", "5"}, {"higher-rate", "8"}, {"sales", "100000"}, {"taxes", "6500"}},
                   {},
                   50000.0,
                   "50000.00"},
        ResultCase{"CashFlowRateStopsAtOnceBelowHalfTheCost",
                   "cash-flow-rate",
                   {{"cost", "2500"}, {"payment", "100"}, {"years", "10"}},
                   {},
                   0.0,
                   "0.0000"},
        ResultCase{"CashFlowRateStopsAfterTheSecondStep",
                   "cash-flow-rate",
                   {{"cost", "1500"}, {"payment", "100"}, {"years", "10"}},
                   {},
                   0.0001,
                   "0.0001"},
        // 614.46 lies a little above the value at 10 % (614.4567): one step below.
        ResultCase{"CashFlowRateOfTenPayments", "cash-flow-rate", {{"cost", "614.46"}, {"payment", "100"}, {"years", "10"}},
                   {}, 9.9999, "9.9999"},
        ResultCase{"FutureValueByYear", "future-value-by-year", {{"present-value", "1000"}, {"years", "2"}, {"rate", "10"}},
                   {}, 1210.0, "1210.00"},
        ResultCase{"EconomicValueAdded",
                   "economic-value-added",
                   {{"assets", "1000"}, {"liabilities", "200"}, {"cost-of-capital", "10"}, {"operating-income", "300"},
                    {"taxes", "100"}},
                   {},
                   120.0,
                   "120.0000"},
        ResultCase{"BondEconomicValueAtItsOwnRate",
                   "bond-value",
                   {{"yield", "8"}, {"rate", "8"}, {"par", "1000"}, {"years", "5"}},
                   {},
                   1000.0,
                   "1000.00"},
        ResultCase{"InflationRateDoubledInTenYears",
                   "inflation-rate",
                   {{"earlier-cpi", "100"}, {"later-cpi", "200"}, {"years", "10"}},
                   {},
                   7.1773,
                   "7.1773"},
        ResultCase{"AnnualizedReturnsOfADoubling",
                   "annualized-returns",
                   {{"total-return", "121"}, {"years", "2"}},
                   {{"compounding", "Annual"}},
                   10.0,
                   "10.0000"},
        ResultCase{"SavingsAccumulatedAtTheEndOfEachYear",
                   "savings-accumulated",
                   {{"investment", "1000"}, {"years", "2"}, {"rate", "10"}},
                   {{"payments", "End of Year"}},
                   2100.0,
                   "2100.00"},
        ResultCase{"SavingsAccumulatedAtTheBeginningOfEachYear",
                   "savings-accumulated",
                   {{"investment", "1000"}, {"years", "2"}, {"rate", "10"}},
                   {{"payments", "Beginning of Year"}},
                   2310.0,
                   "2310.00"},
        ResultCase{"LoanPaymentsWithSeries",
                   "loan-payment-series",
                   {{"rate", "12"}, {"amount", "1000"}, {"years", "1"}, {"periods", "0"}},
                   {{"compounding", "Monthly"}, {"series", "Monthly"}},
                   88.85,
                   "88.85"},
        ResultCase{"NetPresentValueOfThreeFlows",
                   "net-present-value",
                   {{"rate", "10"}, {"years", "3"}, {"cash-flows", "100,200,300"}},
                   {},
                   481.59,
                   "481.59"}),
    [](const auto& c) { return std::string(c.param.name); });

// A count of three periods with only two flows is refused with this message, and business
// valuation keeps the same rule.
TEST(FinancialTwoTest, NetPresentValueAsksForMoreCashFlows) {
  const auto run = runCalculator("net-present-value", {{"rate", "10"}, {"years", "3"}, {"cash-flows", "100,200"}});
  EXPECT_EQ(run.refusal(), "need more cash flow information");
  const auto business =
      runCalculator("business-valuation", {{"rate", "10"}, {"years", "3"}, {"period", "1"}, {"cash-flow", "5"}});
  EXPECT_EQ(business.refusal(), "need more cash flow information");
}

TEST(FinancialTwoTest, NetPresentValueStoresTheEnteredFlowFirst) {
  // Period 3 lies past the two stored values: appended, then three are enough.
  auto run = runCalculator("net-present-value",
                           {{"rate", "10"}, {"years", "3"}, {"period", "3"}, {"cash-flow", "300"}, {"cash-flows", "100,200"}});
  ASSERT_FALSE(run.refused()) << run.refusal();
  EXPECT_NEAR(run.calculation().results[0], 481.59, 1e-9);
  const auto texts = calculators::withFilledFields(run.texts, run.calculation());
  // The filled cash-flows field holds the extended list in the field's %.2f format, joined by
  // commas.
  EXPECT_EQ(texts[4], "100.00,200.00,300.00");
  // A schedule row: period, flow, and the flow discounted one year at 10 %, 100 / 1.1 = 90.91.
  EXPECT_EQ(run.calculation().scheduleLines[0], "1                        100.00                         90.91");
  // Period 1 replaces the first value.
  run = runCalculator("net-present-value",
                      {{"rate", "0"}, {"years", "2"}, {"period", "1"}, {"cash-flow", "50"}, {"cash-flows", "100,200"}});
  // At 0 % the value is the plain sum: 50 replacing the first flow plus 200 gives 250.
  EXPECT_NEAR(run.calculation().results[0], 250.0, 1e-9);
  // A count of 0 empties the list.
  run = runCalculator("net-present-value", {{"rate", "10"}, {"years", "0"}, {"cash-flows", "100,200"}});
  EXPECT_EQ(calculators::withFilledFields(run.texts, run.calculation())[4], "");
}

TEST(FinancialTwoTest, NetPresentValueReportListsEachPeriod) {
  const auto run = runCalculator("net-present-value", {{"rate", "10"}, {"years", "2"}, {"cash-flows", "100,200"}});
  const std::string report = run.saveText("\n");
  // 100/1.1 + 200/1.21 = 90.91 + 165.29 = 256.20; the result line prints it with %f and six
  // decimals, and the schedule rows follow at once.
  EXPECT_NE(report.find("Net Present Value is : 256.200000   \n"
                        "1                        100.00                         90.91\n"
                        "2                        200.00                        165.29\n"),
            std::string::npos)
      << report;
}

// A first age of 44 is filled back as 45, and the next filled field shows 31.1.
TEST(FinancialTwoTest, PensionAgeOutsideTheTableBecomes45) {
  const auto run = runCalculator("pension-benefit", {{"first-age", "44"}, {"balance", "100000"}, {"rate", "5"}});
  const auto texts = calculators::withFilledFields(run.texts, run.calculation());
  EXPECT_EQ(texts[0], "45");
  EXPECT_EQ(texts[1], "31.1");
  // One list line per age from 45 to 70 under the heading.
  EXPECT_EQ(run.calculation().scheduleLines.size(), 27u);
  ASSERT_TRUE(run.calculation().worksheet);
  // The sheet name is compared exactly as the calculator writes it.
  EXPECT_EQ(run.calculation().worksheet->sheetName, "RetirementPesion");
  EXPECT_EQ(run.calculation().worksheet->rows.size(), 26u);
}

TEST(FinancialTwoTest, CollegeYearListPairsTheYears) {
  // 10000 growing 5 % a year: 10500, 11025, then 11576.25 shown as 11576.
  const auto run = runCalculator("college-planning", {{"inflation", "5"}, {"cost", "10000"}, {"years", "3"}});
  const auto& lines = run.calculation().scheduleLines;
  // Heading, base income, then the years two to a line, so three years take two more lines.
  ASSERT_EQ(lines.size(), 4u);
  // Each number ends under the end of its heading.
  EXPECT_EQ(lines[0], "End of Year #        Future Value            End of Year #        Future Value");
  EXPECT_EQ(lines[1], "  base income               10000");
  EXPECT_EQ(lines[2], "            1               10500                        2               11025");
  EXPECT_EQ(lines[3], "            3               11576");
}

TEST(FinancialTwoTest, SavingsGoalTableIsTheSaveGoalWorksheet) {
  const auto run =
      runCalculator("savings-goal", {{"goal", "2100"}, {"years", "2"}, {"rate", "10"}, {"start", "2026/03/15"}});
  EXPECT_NEAR(run.calculation().results[0], 1000.0, 1e-9);
  ASSERT_TRUE(run.calculation().worksheet);
  EXPECT_EQ(run.calculation().worksheet->sheetName, "SaveGoal");
  const auto& rows = run.calculation().worksheet->rows;
  ASSERT_EQ(rows.size(), 2u);
  // The second row falls a year after the start month: the deposit, 2000 deposited in all and 2100
  // with interest.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"2027/03", "1000.00", "2000.00", "2100.00"}));
}

TEST(FinancialTwoTest, LoanSeriesScheduleEndsWithTheRemainingBalance) {
  const auto run = runCalculator("loan-payment-series", {{"rate", "12"}, {"amount", "1000"}, {"years", "1"}},
                                 {{"compounding", "Monthly"}, {"series", "Monthly"}});
  const auto& lines = run.calculation().scheduleLines;
  // Heading and opening balance, twelve monthly rows, then three lines of totals.
  ASSERT_EQ(lines.size(), 2u + 12u + 3u);
  EXPECT_EQ(lines[1].size(), lines[0].size());  // the opening balance ends under "Balance"
  EXPECT_EQ(lines[2].size(), lines[0].size());
  // The twelfth payment row brings the balance to 0.00.
  EXPECT_EQ(lines[13].substr(lines[13].size() - 4), "0.00");
  // The first totals line: its label is padded to 28 characters before the amount.
  EXPECT_EQ(lines[14].substr(0, 28), "Total Payments are          ");
}

// Every calculator, with its initial fields and with every field empty,
// computes without hanging or crashing: a result, a message, or not a number.
TEST(FinancialTwoTest, EveryEntryComputesOnInitialAndEmptyFields) {
  for (const auto& category : catalogue::financialTwoCategories()) {
    for (const auto& entry : category.entries) {
      // ASSERT stops the test on an entry the catalogue cannot find, since the field loop
      // dereferences it.
      const auto calculator = catalogue::findCalculator(entry.id);
      ASSERT_TRUE(calculator) << entry.id;
      const auto initial = runCalculator(entry.id, {});
      // A refusal is acceptable; a calculation must show one text per declared result.
      if (!initial.refused()) {
        EXPECT_EQ(initial.calculation().shown.size(), calculator->results.size()) << entry.id;
      }
      std::map<std::string, std::string> empty;
      for (const auto& field : calculator->fields) {
        // Date fields keep their initial texts; every other field is set to an empty text.
        if (field.kind != calculators::FieldKind::Date) empty[field.id] = "";
      }
      const auto blank = runCalculator(entry.id, empty);
      if (!blank.refused()) {
        // With blanks only a non-empty shown list is required, not one per result.
        EXPECT_FALSE(blank.calculation().shown.empty()) << entry.id;
      }
    }
  }
}

TEST(FinancialTwoTest, EveryEntryDescribesTheCalculatorOfItsId) {
  for (const auto& category : catalogue::financialTwoCategories()) {
    for (const auto& entry : category.entries) {
      // describe() must build the calculator of the entry's own id, so the page opens the right
      // one.
      EXPECT_EQ(entry.describe().id, entry.id) << entry.placement.text;
    }
  }
}

// One field at a time set to an extreme, the others as they open: every
// calculator answers (a result, not a number, or a message) without hanging.
TEST(FinancialTwoTest, ExtremeFieldValuesNeverHangOrCrash) {
  // −1, near the largest and smallest doubles, the int limits, and a tiny positive value.
  const char* extremes[] = {"-1", "1e308", "-1e308", "2147483647", "-2147483648", "0.000001"};
  for (const auto& category : catalogue::financialTwoCategories()) {
    for (const auto& entry : category.entries) {
      const auto found = catalogue::findCalculator(entry.id);
      // Entries the catalogue does not hold are skipped here.
      if (!found) continue;
      const auto& calculator = *found;
      for (const auto& field : calculator.fields) {
        if (field.kind == calculators::FieldKind::Date) continue;
        for (const char* value : extremes) {
          // Only this one field is overridden; the others keep their initial texts.
          const auto run = runCalculator(entry.id, {{field.id, value}});
          if (!run.refused()) {
            // Either a refusal or one shown text per result; the test also fails if a run never
            // returns.
            EXPECT_EQ(run.calculation().shown.size(), calculator.results.size()) << entry.id;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zentivo::financial
