#include "financial/interest_search.h"

#include <cmath>

#include <gtest/gtest.h>
#include "testing/case_name.h"

namespace zentivo::financial {
namespace {

struct SearchCase {
  double payment;
  double principal;
  int periods;
};

class InterestSearchTest : public ::testing::TestWithParam<SearchCase> {};

// The fast search must land on the very step the step-by-step walk stops at.
TEST_P(InterestSearchTest, EqualsTheStepwiseWalk) {
  const auto& c = GetParam();
  const double fast = searchMonthlyInterest(c.payment, c.principal, c.periods);
  const double slow = searchMonthlyInterestStepwise(c.payment, c.principal, c.periods);
  if (std::isnan(slow)) {
    EXPECT_TRUE(std::isnan(fast));
  } else {
    EXPECT_EQ(fast, slow);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterestSearchTest,
    ::testing::Values(SearchCase{500, 41210.74, 120},   // the solver's initial values
                      SearchCase{100, 1000, 12},        // a steep rate, hundreds of thousands of steps
                      SearchCase{1000, 100000, 360}, SearchCase{250, 10000, 48}, SearchCase{100, 1200, 12},
                      SearchCase{100, 1300, 12},        // more than the payments: stops at the second step
                      SearchCase{100, -5, 12},          // negative principal: stops at once
                      SearchCase{500, 400, 1}, SearchCase{50, 1000, 600}, SearchCase{3000, 10000, 5},
                      SearchCase{100, 1000, -12},       // negative term: stops at once
                      SearchCase{500, 499.99, 1}, SearchCase{500, 499.9999, 1},  // crossing in the first block
                      SearchCase{1000, 1000, 12}),
    [](const ::testing::TestParamInfo<SearchCase>& testCase) { return zentivo::test_names::caseName("payment " + std::to_string(static_cast<long long>(testCase.param.payment)) + " principal " + std::to_string(static_cast<long long>(testCase.param.principal)) + " periods " + std::to_string(testCase.param.periods), testCase.index); });     // about ten million steps

TEST(InterestSearchTest, InitialValuesGiveEightPercent) {
  EXPECT_NEAR(searchMonthlyInterest(500, 41210.74, 120), 8.0, 0.005);
}

TEST(InterestSearchTest, SearchThatWouldNeverStopHasNoRate) {
  const SearchCase endless[] = {{500, 0, 120}, {0, 1000, 12}, {100, 1000, 0}, {-100, 1000, 12}, {-100, 1000, -12}};
  for (const auto& c : endless) {
    EXPECT_TRUE(std::isnan(searchMonthlyInterest(c.payment, c.principal, c.periods))) << c.payment << " " << c.principal;
  }
}

}  // namespace
}  // namespace zentivo::financial
