/*
 * Checks summarize, regress, predict, chiSquared, chiSquaredVerdict and accurateSum against
 * hand-worked numbers. Every quantity that would divide by zero comes back as an empty optional,
 * never as infinity or NaN, and these tests check that case by case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/statistics/sample_statistics.h"

namespace zentivo::tools {
namespace {

TEST(Summary, TextbookSample) {
  // Sum 40, squares 4+48+50+49+81 = 232, squared deviations about 5 total 32; 32/8 = 4 gives the
  // population deviation 2, and 32/7 is the sample variance with the square root 2.138.
  const auto s = summarize({2, 4, 4, 4, 5, 5, 7, 9});
  EXPECT_DOUBLE_EQ(s.sum, 40);
  EXPECT_DOUBLE_EQ(s.sumOfSquares, 232);
  EXPECT_DOUBLE_EQ(*s.mean, 5);
  EXPECT_DOUBLE_EQ(*s.populationDeviation, 2);
  EXPECT_NEAR(*s.sampleDeviation, 2.13808994, 5e-9);
  EXPECT_NEAR(*s.variance, 32.0 / 7, 1e-12);
}

TEST(Summary, LargeValuesWithASmallSpreadKeepTheirDigits) {
  // Q - n m^2 loses every digit here (it is even negative); about the mean the spread is exact.
  const auto s = summarize({1e9 + 1, 1e9 + 2, 1e9 + 3});
  // Deviations about 1e9+2 are -1, 0 and 1, with squares summing to 2: 2/2 gives variance 1, and
  // 2/3 gives the population variance.
  EXPECT_DOUBLE_EQ(*s.mean, 1e9 + 2);
  EXPECT_DOUBLE_EQ(*s.variance, 1);
  EXPECT_DOUBLE_EQ(*s.sampleDeviation, 1);
  EXPECT_DOUBLE_EQ(*s.populationDeviation, std::sqrt(2.0 / 3));
  EXPECT_DOUBLE_EQ(s.sum, 3e9 + 6);
}

TEST(Summary, WhatCannotBeComputed) {
  // With one sample n-1 is 0, so only the sample-based quantities are missing; with none, only the
  // sum of 0 remains.
  const auto one = summarize({7});
  EXPECT_DOUBLE_EQ(*one.mean, 7);
  EXPECT_DOUBLE_EQ(*one.populationDeviation, 0);
  EXPECT_FALSE(one.sampleDeviation);
  EXPECT_FALSE(one.variance);
  const auto none = summarize({});
  EXPECT_DOUBLE_EQ(none.sum, 0);
  EXPECT_FALSE(none.mean);
  EXPECT_FALSE(none.populationDeviation);
}

TEST(Regression, ExactLineAndPrediction) {
  // Predicting from X gives a + b·x = 0 + 2·4 = 8; predicting from Y inverts it, (8 - 0) / 2 = 4.
  const auto line = regress({1, 2, 3}, {2, 4, 6});
  EXPECT_DOUBLE_EQ(*line.correlation, 1);
  EXPECT_NEAR(*line.intercept, 0, 1e-15);
  EXPECT_DOUBLE_EQ(*line.slope, 2);
  EXPECT_DOUBLE_EQ(*predict(line, PredictFrom::X, 4), 8);
  EXPECT_DOUBLE_EQ(*predict(line, PredictFrom::Y, 8), 4);
}

TEST(Regression, LargeValuesWithASmallSpread) {
  // The intercept is near -2e9, where doubles are about 2.4e-7 apart, so 1e-6 allows a few units
  // of rounding.
  const auto line = regress({1e9 + 1, 1e9 + 2, 1e9 + 3}, {5, 7, 9});
  EXPECT_DOUBLE_EQ(*line.slope, 2);
  EXPECT_DOUBLE_EQ(*line.correlation, 1);
  EXPECT_NEAR(*line.intercept, 5 - 2 * (1e9 + 1), 1e-6);
}

TEST(Regression, ConstantXOrYCannotBeComputed) {
  // Zero spread in x leaves the slope without a divisor, and everything built on it is missing;
  // flat y still has slope 0 and intercept 4, but the correlation divides by y's zero spread.
  const auto flatX = regress({3, 3, 3}, {1, 2, 3});
  EXPECT_FALSE(flatX.slope);
  EXPECT_FALSE(flatX.intercept);
  EXPECT_FALSE(flatX.correlation);
  EXPECT_FALSE(predict(flatX, PredictFrom::X, 1));
  const auto flatY = regress({1, 2, 3}, {4, 4, 4});
  EXPECT_DOUBLE_EQ(*flatY.slope, 0);
  EXPECT_DOUBLE_EQ(*flatY.intercept, 4);
  EXPECT_FALSE(flatY.correlation);
  EXPECT_FALSE(predict(flatY, PredictFrom::Y, 4));  // (y - a) / 0
}

TEST(ChiSquared, YatesCorrectionAndMargins) {
  // (|10*30 - 20*20| - 40)^2 * 80 / (30 * 50 * 30 * 50) = 60^2 ... 
  // |ad - cb| = 100, N/2 = 40, 60^2 * 80 / 2250000 = 0.128
  EXPECT_DOUBLE_EQ(*chiSquared(10, 20, 20, 30), 0.128);
  // The corrected difference is squared unchanged when negative: |1*1 - 1*1| - 2 = -2.
  EXPECT_DOUBLE_EQ(*chiSquared(1, 1, 1, 1), 1);
  EXPECT_FALSE(chiSquared(0, 5, 0, 7));  // a + c = 0
  EXPECT_FALSE(chiSquared(3, 0, 4, 0));  // b + d = 0
  EXPECT_FALSE(chiSquared(0, 0, 4, 5));  // a + b = 0
  EXPECT_FALSE(chiSquared(4, 5, 0, 0));  // c + d = 0
}

// A value equal to a threshold counts as above it, so 3.84 already reads "greater than 3.84".
TEST(ChiSquared, VerdictBoundaries) {
  struct Case {
    double value;
    std::string_view start;
  };
  const Case cases[] = {{0, "This value is less than 3.84"},
                        {3.839, "This value is less than 3.84"},
                        {3.84, "This value is greater than 3.84"},
                        {3.8400000000000003, "This value is greater than 3.84"},
                        {6.639, "This value is greater than 3.84"},
                        {6.64, "This value is greater than 6.64"},
                        {6.6399999999999997, "This value is greater than 6.64"},
                        {100, "This value is greater than 6.64"}};
  for (const auto& [value, start] : cases) EXPECT_EQ(chiSquaredVerdict(value).substr(0, start.size()), start) << value;
}

// Plain left-to-right addition rounds 1e16 + 1 back to 1e16, because doubles there are 2 apart,
// and would end at 0.
TEST(AccurateSum, KeepsSmallAddendsNextToLargeOnes) {
  EXPECT_DOUBLE_EQ(accurateSum({1e16, 1, 1, -1e16}), 2);
}

}  // namespace
}  // namespace zentivo::tools
