#include "calculators/printf_format.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace zentivo::calculators {
namespace {

TEST(PrintfFormatTest, FormatsLikePrintf) {
  EXPECT_EQ(formatText("%s%15.2f%4s", {"Value", 1126.844, "\r\n"}), "Value        1126.84  \r\n");
  EXPECT_EQ(formatText("%04d/%02d/%02d", {2026, 2, 8}), "2026/02/08");
  EXPECT_EQ(formatText("100%% %d", {7.9}), "100% 7");
}

TEST(PrintfFormatTest, CountsThatAreNotNumbersShowAsSuch) {
  EXPECT_EQ(formatText("%5d|", {std::numeric_limits<double>::quiet_NaN()}), "  nan|");
  EXPECT_EQ(formatText("%d", {std::numeric_limits<double>::infinity()}), "inf");
}

TEST(PrintfFormatTest, MismatchedArgumentsAreRefused) {
  EXPECT_THROW(formatText("%s", {1.0}), std::logic_error);
  EXPECT_THROW(formatText("%f", {"text"}), std::logic_error);
  EXPECT_THROW(formatText("%d %d", {1}), std::logic_error);
  EXPECT_THROW(formatText("%n", {1}), std::logic_error);
}

}  // namespace
}  // namespace zentivo::calculators
