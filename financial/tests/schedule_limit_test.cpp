/*
 * Checks the schedule length limit: inputs implying a schedule too long for one sheet are refused
 * with kScheduleTooLong before it is built. The longest schedule that fits is built in full.
 */
#include <gtest/gtest.h>

#include "calculators/messages.h"
#include "financial/tests/calculator_runner.h"

namespace zentivo::financial {
namespace {

using testing::runCalculator;

struct LongScheduleCase {
  const char* calculator;
  std::map<std::string, std::string> fields;
  // Most calculators need no choices, so this defaults to empty.
  std::map<std::string, std::string> choices = {};
};

// Period counts that would build millions of schedule lines are refused before any is built.
TEST(ScheduleLimitTest, HugePeriodCountsAreRefusedInsteadOfExhaustingMemory) {
  // Some cases give the count directly; others reach it through a rate, a value ratio or a tiny
  // payment. loan-payment asks for 19999 years paid monthly, 12 × 19999 = 239988 payments.
  const LongScheduleCase cases[] = {
      {"investment-future-value", {{"present-value", "1000"}, {"periods", "2000000000"}, {"rate", "5"}, {"months", "1"}}},
      {"investment-present-value", {{"future-value", "1000"}, {"periods", "2000000000"}, {"rate", "5"}, {"months", "1"}}},
      {"investment-rate", {{"present-value", "1000"}, {"future-value", "2000"}, {"periods", "70000"}, {"months", "1"}}},
      {"investment-periods", {{"present-value", "1"}, {"future-value", "1e300"}, {"rate", "0.01"}, {"months", "1"}}},
      {"loan-amount", {{"payment", "100"}, {"payments", "2000000000"}, {"rate", "5"}, {"months", "1"}}},
      {"loan-payment", {{"amount", "1000"}, {"rate", "5"}, {"length", "19999"}}, {{"frequency", "Monthly"}, {"unit", "Years"}}},
      {"loan-payment-count", {{"amount", "1000000"}, {"payment", "0.0834"}, {"rate", "0.0001"}, {"months", "1"}}},
  };
  for (const auto& c : cases) {
    const auto run = runCalculator(c.calculator, c.fields, c.choices);
    ASSERT_TRUE(run.refused()) << c.calculator;
    EXPECT_EQ(run.refusal(), calculators::messages::kScheduleTooLong) << c.calculator;
  }
}

// The sheet holds the periods and three summary rows below its header: 65532 periods fill it.
TEST(ScheduleLimitTest, SchedulesUpToTheLimitAreBuilt) {
  const auto run = runCalculator("investment-future-value",
                                 {{"present-value", "1000"}, {"periods", "65532"}, {"rate", "0"}, {"months", "1"}});
  ASSERT_FALSE(run.refused());
  // At least one line per period; the schedule may hold further lines.
  EXPECT_GE(run.calculation().scheduleLines.size(), 65532u);
  ASSERT_TRUE(run.calculation().worksheet);
  // 65532 + 3 = 65535.
  EXPECT_EQ(run.calculation().worksheet->rows.size(), 65535u);
}

}  // namespace
}  // namespace zentivo::financial
