/*
 * A parameterised table pins RoundToDecimals: positive halves round up, negatives cut toward zero,
 * a half is judged on the value's decimal text so 1.005 gives 1.01, and negative decimals and huge
 * values come back unchanged.
 */
#include "calculators/rounding.h"

#include <gtest/gtest.h>
#include "testing/case_name.h"

namespace zentivo::calculators {
namespace {

struct RoundingCase {
  double value;
  int decimals;
  double expected;
};

class RoundToDecimalsTest : public ::testing::TestWithParam<RoundingCase> {};

// EXPECT_DOUBLE_EQ allows a few units in the last place, so the expected decimal literal need not
// equal the result bit for bit.
TEST_P(RoundToDecimalsTest, RoundsHalfUpAndTruncatesNegatives) {
  const auto& c = GetParam();
  EXPECT_DOUBLE_EQ(RoundToDecimals(c.value, c.decimals), c.expected);
}

// Each case is named from std::to_string of the value, which prints six decimals, and its decimals
// count; caseName receives this text together with the case index.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToDecimalsTest,
                         ::testing::Values(RoundingCase{2.345, 2, 2.35}, RoundingCase{-2.345, 2, -2.34},
                                           RoundingCase{1.5, 0, 2.0}, RoundingCase{1.4, 0, 1.0},
                                           RoundingCase{-1.9, 0, -1.0},  // negatives truncate
                                           RoundingCase{10.47130689, 4, 10.4713},
                                           RoundingCase{0.125, 2, 0.13}, RoundingCase{7.0, -3, 7.0},
                                           RoundingCase{41210.7449, 2, 41210.74},
                                           // the decimal text decides a half, not the binary value
                                           RoundingCase{1.005, 2, 1.01}, RoundingCase{271.125, 2, 271.13},
                                           RoundingCase{250 * 1.0845, 2, 271.13}, RoundingCase{0.285, 2, 0.29},
                                           RoundingCase{99.995, 2, 100.0}, RoundingCase{-1.005, 2, -1.0},
                                           RoundingCase{0.0049, 2, 0.0}, RoundingCase{1e20, 2, 1e20}),
    [](const ::testing::TestParamInfo<RoundingCase>& testCase) { return zentivo::test_names::caseName(std::to_string(testCase.param.value) + " to " + std::to_string(testCase.param.decimals) + " decimals", testCase.index); });

}  // namespace
}  // namespace zentivo::calculators
