/*
 * Checks the rate search by running the fast searchRate and the step-by-step searchRateStepwise on
 * the same RateSearch and requiring identical answers. The cases cover closed-form series values
 * and mixed cash flows whose trend is only known between two rates. Each case fills a RateSearch
 * with a target cost, a value callback of the rate in percent, and a trend. For mixed flows it
 * also sets a trendBetween callback. Separate tests pin exact outcomes: the first step, a rate
 * found to within 0.0002, NaN when the cost is never met, and the trends trendOfTerms gives for
 * sums of terms.
 */
#include "financial/rate_search.h"

#include <cmath>

#include <gtest/gtest.h>

#include "financial/calculators/cash_flow_series.h"

namespace zentivo::financial {
namespace {

// The value of n yearly payments at R percent, as the cash-flow calculators search it.
double seriesValue(double payment, double n, double rate) {
  // The rate arrives in percent: 10 becomes 0.1.
  const double i = rate / 100.0;
  const double q = std::pow(1.0 + i, n);
  // Present value of n end-of-period payments, (1 − (1+i)^−n)/i rewritten with q = (1+i)^n. For
  // 100 over 10 periods at 10 %: q ≈ 2.5937, and the value is about 100 × 1.5937 / 0.25937 ≈
  // 614.46.
  return payment * (q - 1.0) / (q * i);
}

// One table row. Payment and periods feed seriesValue; cost, trend and stopBelowCost go straight
// into the RateSearch; name becomes the test's suffix.
struct SearchCase {
  const char* name;
  double cost;
  double payment;
  double periods;
  ValueTrend trend;
  bool stopBelowCost;
};

RateSearch searchOf(const SearchCase& c) {
  RateSearch search;
  search.cost = c.cost;
  // Captures the case by value, so the callback still works after a temporary SearchCase, as in
  // the single tests below, has gone.
  search.value = [c](double rate) { return seriesValue(c.payment, c.periods, rate); };
  search.trend = c.trend;
  search.stopBelowCost = c.stopBelowCost;
  return search;
}

class RateSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(RateSearchTest, FastSearchEqualsTheStepByStepWalk) {
  const RateSearch search = searchOf(GetParam());
  const double fast = searchRate(search);
  const double stepwise = searchRateStepwise(search);
  // NaN never compares equal, so an unreachable cost is checked by asking both searches for NaN
  // instead of using EXPECT_EQ.
  if (std::isnan(stepwise)) {
    EXPECT_TRUE(std::isnan(fast)) << fast;
  } else {
    // Exact equality, not a tolerance: the fast search must land on the very rate the walk
    // reaches.
    EXPECT_EQ(fast, stepwise);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RateSearchTest,
    ::testing::Values(
        SearchCase{"TenYearlyPayments", 614.46, 100, 10, ValueTrend::Decreasing, false},
        SearchCase{"TenYearlyPaymentsUnknownTrend", 614.46, 100, 10, ValueTrend::Unknown, false},
        SearchCase{"MonthlyCountAtHighRate", 1000, 300, 12, ValueTrend::Decreasing, false},
        SearchCase{"LongSeries", 90000, 1000, 360, ValueTrend::Decreasing, false},
        SearchCase{"StopsBelowCost", 614.46, 100, 10, ValueTrend::Decreasing, true},
        SearchCase{"FirstValueBelowHalfTheCost", 5000, 100, 10, ValueTrend::Decreasing, false},
        SearchCase{"FirstValueBelowTheCost", 1500, 100, 10, ValueTrend::Decreasing, false},
        SearchCase{"NegativePaymentStopsAtOnce", 500, -100, 10, ValueTrend::Increasing, false},
        SearchCase{"ZeroCostNeverReached", 0, 100, 10, ValueTrend::Decreasing, false},
        SearchCase{"NegativeCostStopsAtOnce", -50, 100, 10, ValueTrend::Decreasing, false},
        SearchCase{"NoPaymentsStaysAtZero", 0, 100, 0, ValueTrend::Constant, false},
        SearchCase{"NoPaymentsBelowCost", 100, 100, 0, ValueTrend::Constant, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(RateSearchTest, StopsAfterTheFirstStepWhenTheCostIsMoreThanTwiceTheFirstValue) {
  // The first value (about 999.45) is already below the cost.
  EXPECT_EQ(searchRate(searchOf({"", 2500, 100, 10, ValueTrend::Decreasing, false})), 0.0);
  // A cost above the first value but below twice it yields the first step, 0.0001, while the 2500
  // case just above yields 0.0.
  EXPECT_EQ(searchRate(searchOf({"", 1500, 100, 10, ValueTrend::Decreasing, false})), 0.0001);
}

TEST(RateSearchTest, ReportsTheRateBeforeTheValueMovesAwayFromTheCost) {
  // Ten payments of 100 are worth 614.46 at 10 %.
  EXPECT_NEAR(searchRate(searchOf({"", 614.46, 100, 10, ValueTrend::Decreasing, false})), 10.0, 0.0002);
}

TEST(RateSearchTest, AValueThatNeverReachesTheCostIsNotANumber) {
  // Positive payments keep the value above 0 at every rate, and the zero-period series stays at 0;
  // neither gives a rate.
  EXPECT_TRUE(std::isnan(searchRate(searchOf({"", 0, 100, 10, ValueTrend::Decreasing, false}))));
  EXPECT_TRUE(std::isnan(searchRate(searchOf({"", 0, 100, 0, ValueTrend::Constant, false}))));
}

TEST(RateSearchTest, IncreasingValueApproachesFromBelow) {
  RateSearch search;
  search.cost = 150;
  search.value = [](double rate) { return 100.0 * std::pow(1.0 + rate / 100.0, 5.0); };
  search.trend = ValueTrend::Increasing;
  const double rate = searchRate(search);
  EXPECT_EQ(rate, searchRateStepwise(search));
  // 100 × (1 + r)^5 = 150 gives r = 1.5^0.2 − 1 ≈ 8.4472 %.
  EXPECT_NEAR(rate, (std::pow(1.5, 0.2) - 1.0) * 100.0, 0.0002);
}

// Internal rates of return whose payments and residual pull opposite ways:
// the trend is told block by block from the slopes at the block's ends.
struct MixedCase {
  const char* name;
  double cost;
  double payment;
  double payments;
  double residual;
};

class MixedCashFlowSearchTest : public ::testing::TestWithParam<MixedCase> {};

TEST_P(MixedCashFlowSearchTest, FastSearchEqualsTheStepByStepWalk) {
  const auto& c = GetParam();
  calculators::CalculationInputs in;
  // Two choice indices, both 0, read by cashFlowValue and cashFlowTrendBetween. The callbacks
  // capture in and c by reference, and both outlive the searches in this body.
  in.choices = {0, 0};
  RateSearch search;
  search.cost = c.cost;
  search.value = [&](double rate) { return cashFlowValue(in, rate, c.payment, c.payments, c.residual); };
  search.trend = cashFlowTrend(c.payment, c.payments, c.residual);
  // Every case here mixes directions, so the overall trend must be Unknown. A case classified
  // otherwise would not exercise trendBetween, so the test stops here.
  ASSERT_EQ(search.trend, ValueTrend::Unknown);
  search.trendBetween = [&](double from, double to) {
    return cashFlowTrendBetween(in, c.payment, c.payments, c.residual, from, to);
  };
  const double fast = searchRate(search);
  const double stepwise = searchRateStepwise(search);
  if (std::isnan(stepwise)) {
    EXPECT_TRUE(std::isnan(fast)) << fast;
  } else {
    EXPECT_EQ(fast, stepwise);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MixedCashFlowSearchTest,
                         ::testing::Values(MixedCase{"NeverReached", 0, 100, 10, -1},
                                           MixedCase{"RemovalCost", 500, 100, 10, -300},
                                           MixedCase{"HighRate", 100, 300, 5, -200},
                                           MixedCase{"RisingFirst", 50, 10, 20, -500},
                                           MixedCase{"NegativePaymentPositiveResidual", 100, -10, 10, 2000}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(RateSearchTest, TrendOfASumFollowsItsTerms) {
  // Positive amounts fall as the rate rises and negative ones rise. Opposite signs give Unknown
  // and zero counts give Constant. A negative count turns a discount term around but leaves a
  // series term Decreasing. A bare {2} term gives Unknown.
  EXPECT_EQ(trendOfTerms({seriesTerm(100, 10), discountTerm(50, 10)}), ValueTrend::Decreasing);
  EXPECT_EQ(trendOfTerms({seriesTerm(-100, 10), discountTerm(-50, 10)}), ValueTrend::Increasing);
  EXPECT_EQ(trendOfTerms({seriesTerm(100, 10), discountTerm(-50, 10)}), ValueTrend::Unknown);
  EXPECT_EQ(trendOfTerms({seriesTerm(100, 0), discountTerm(50, 0)}), ValueTrend::Constant);
  EXPECT_EQ(trendOfTerms({seriesTerm(100, -3)}), ValueTrend::Decreasing);
  EXPECT_EQ(trendOfTerms({discountTerm(50, -3)}), ValueTrend::Increasing);
  EXPECT_EQ(trendOfTerms({2}), ValueTrend::Unknown);
}

TEST(RateSearchTest, ANegativeTermCountGivesTheSameAnswerBothWays) {
  RateSearch search;
  search.cost = -400;
  search.value = [](double rate) { return seriesValue(100, -3, rate); };
  search.trend = trendOfTerms({seriesTerm(100, -3)});
  // With n = −3 the value is 100 × (1 − (1+i)^3)/i, about −300 near 0 and falling. It meets −400
  // where i² + 3i − 1 = 0, at i ≈ 0.3028, about 30.28 %.
  EXPECT_EQ(searchRate(search), searchRateStepwise(search));
}

}  // namespace
}  // namespace zentivo::financial
