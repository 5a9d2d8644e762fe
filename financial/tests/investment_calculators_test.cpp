#include <gtest/gtest.h>

#include "calculators/messages.h"
#include "financial/tests/calculator_runner.h"

namespace zentivo::financial {
namespace {

using testing::runCalculator;

TEST(InvestmentCalculatorsTest, FutureValueAddsOnePercentAMonthRoundedToCents) {
  const auto run = runCalculator("investment-future-value",
                                 {{"present-value", "1000"}, {"periods", "12"}, {"rate", "12"}, {"months", "1"},
                                  {"start", "2026/01/31"}});
  const auto& calculation = run.calculation();
  EXPECT_DOUBLE_EQ(calculation.results[0], 1126.84);
  EXPECT_EQ(calculation.shown[0], "1126.84");
  // Heading, 12 rows, future value, interest, months.
  ASSERT_EQ(calculation.scheduleLines.size(), 16u);
  EXPECT_EQ(calculation.scheduleLines[1].substr(0, 10), "2026/01/31");
  EXPECT_EQ(calculation.scheduleLines[2].substr(0, 10), "2026/02/28");
  EXPECT_EQ(calculation.scheduleLines[3].substr(0, 10), "2026/03/28");
  EXPECT_EQ(calculation.scheduleLines[13], "The future value of this investment is       1126.84");
  EXPECT_EQ(calculation.scheduleLines[14].substr(0, 18), "Amount of Interest");
  EXPECT_NE(calculation.scheduleLines[14].find("126.84"), std::string::npos);
  EXPECT_EQ(calculation.scheduleLines[15], "Total Investment time is                           12 months");
}

TEST(InvestmentCalculatorsTest, LeapYearScheduleUsesTheTwentyNinth) {
  const auto run = runCalculator("investment-future-value",
                                 {{"present-value", "100"}, {"periods", "3"}, {"rate", "5"}, {"months", "1"},
                                  {"start", "2024-01-31"}});
  EXPECT_EQ(run.calculation().scheduleLines[2].substr(0, 10), "2024/02/29");
  EXPECT_EQ(run.calculation().scheduleLines[3].substr(0, 10), "2024/03/29");
}

TEST(InvestmentCalculatorsTest, PeriodsAreRoundedUpToAWholePeriod) {
  const auto run = runCalculator("investment-periods",
                                 {{"present-value", "1000"}, {"future-value", "2000"}, {"rate", "12"}, {"months", "1"}});
  EXPECT_EQ(run.calculation().results[0], 70);
  EXPECT_EQ(run.calculation().shown[0], "70");
  EXPECT_EQ(run.calculation().scheduleLines.size(), 1u + 70u + 3u);
  EXPECT_EQ(run.calculation().scheduleLines.back(), "Total Investment time is                             70 months");
}

TEST(InvestmentCalculatorsTest, RateIsRoundedAndDrivesTheSchedule) {
  const auto run = runCalculator("investment-rate",
                                 {{"present-value", "1000"}, {"future-value", "2000"}, {"periods", "10"}, {"months", "12"}});
  // ((2)^(1/10) − 1) × 100 = 7.1773…
  EXPECT_DOUBLE_EQ(run.calculation().results[0], 7.18);
  EXPECT_EQ(run.calculation().scheduleLines.back(), "The annual interest rate(%) is                     7.18");
  ASSERT_TRUE(run.calculation().worksheet);
  EXPECT_EQ(run.calculation().worksheet->sheetName, "InvestRate");
}

TEST(InvestmentCalculatorsTest, PresentValueGrowsBackToTheGoal) {
  const auto run = runCalculator("investment-present-value",
                                 {{"future-value", "1126.83"}, {"periods", "12"}, {"rate", "12"}, {"months", "1"}});
  EXPECT_DOUBLE_EQ(run.calculation().results[0], 1000.0);
  EXPECT_EQ(run.calculation().scheduleLines.back(), "The Initial Investment Required is             1000.00");
  const auto& sheet = *run.calculation().worksheet;
  EXPECT_EQ(sheet.sheetName, "InvestPresentValue");
  EXPECT_EQ(sheet.headers, (std::vector<std::string>{"Time", "Investment", "Interest"}));
  EXPECT_EQ(sheet.rows[0], (std::vector<std::string>{"2026/01/31", "1010.00", "10.00"}));
}

TEST(InvestmentCalculatorsTest, EmptyFieldsCountAsZeroWithoutRefusal) {
  for (const char* id : {"investment-future-value", "investment-periods", "investment-rate", "investment-present-value"}) {
    const auto run = runCalculator(id, {{"months", "1"}});
    // From zeros the periods and the rate are not numbers: refused, never shown as "nan".
    const std::string id_(id);
    if (id_ == "investment-periods" || id_ == "investment-rate") {
      EXPECT_EQ(run.refusal(), calculators::messages::kValuesMakeNoSense) << id;
    } else {
      EXPECT_FALSE(run.refused()) << id;
    }
    // Zero months per period would date every row the same day.
    EXPECT_TRUE(runCalculator(id, {}).refused()) << id;
  }
}

TEST(InvestmentCalculatorsTest, ReportIsTheScheduleList) {
  const auto run = runCalculator("investment-future-value",
                                 {{"present-value", "1000"}, {"periods", "2"}, {"rate", "12"}, {"months", "1"}});
  const std::string saved = run.saveText("\r\n");
  EXPECT_EQ(saved.substr(0, 8), "period  ");
  EXPECT_NE(saved.find("1020.10\r\nAmount of Interest"), std::string::npos);
}

}  // namespace
}  // namespace zentivo::financial
