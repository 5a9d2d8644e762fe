/*
 * Checks formatText and appendFormatted against C printf: widths and precision, "%%", counts given
 * as doubles, NaN and infinity, output longer than a stack buffer, strings with zero bytes, and
 * refusal of mismatched or unsupported conversions.
 */
#include "calculators/printf_format.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace zentivo::calculators {
namespace {

TEST(PrintfFormatTest, FormatsLikePrintf) {
  EXPECT_EQ(formatText("%s%15.2f%4s", {"Value", 1126.844, "\r\n"}), "Value        1126.84  \r\n");
  EXPECT_EQ(formatText("%04d/%02d/%02d", {2026, 2, 8}), "2026/02/08");
  // "%d" truncates the double 7.9 to 7.
  EXPECT_EQ(formatText("100%% %d", {7.9}), "100% 7");
}

TEST(PrintfFormatTest, CountsThatAreNotNumbersShowAsSuch) {
  // A NaN given to "%d" is printed as "nan" with the requested width, not turned into a number.
  EXPECT_EQ(formatText("%5d|", {std::numeric_limits<double>::quiet_NaN()}), "  nan|");
  EXPECT_EQ(formatText("%d", {std::numeric_limits<double>::infinity()}), "inf");
}

// Pieces longer than the stack buffer, texts with widths, and a text cut at a zero byte
// as the C library reads it; appending keeps what the buffer held.
TEST(PrintfFormatTest, LongPiecesAndAppendingMatchTheCLibrary) {
  const double huge = 1.8e150;
  char expected[512];
  std::snprintf(expected, sizeof expected, "%24.2f|%-12s|%3s|%lld", huge, "left", "toolong", 1234567890123LL);
  // "%d" takes the long long and matches what "%lld" prints.
  EXPECT_EQ(formatText("%24.2f|%-12s|%3s|%d", {huge, "left", "toolong", 1234567890123LL}), expected);
  const std::string withZero("ab\0cd", 5);
  // The string stops at its zero byte, as C reads it, so "%4s" pads "ab" to four characters.
  EXPECT_EQ(formatText("[%s][%4s]", {withZero, withZero}), "[ab][  ab]");
  std::string buffer = "kept ";
  appendFormatted(buffer, "%.2f", {huge});
  std::snprintf(expected, sizeof expected, "kept %.2f", huge);
  EXPECT_EQ(buffer, expected);
  // 1.8e150 printed with "%.2f" has 151 digits before the point, which is more than 150
  // characters.
  EXPECT_GT(buffer.size(), 150u);
}

TEST(PrintfFormatTest, MismatchedArgumentsAreRefused) {
  EXPECT_THROW(formatText("%s", {1.0}), std::logic_error);
  EXPECT_THROW(formatText("%f", {"text"}), std::logic_error);
  EXPECT_THROW(formatText("%d %d", {1}), std::logic_error);
  // "%n" is refused even when given an argument.
  EXPECT_THROW(formatText("%n", {1}), std::logic_error);
}

}  // namespace
}  // namespace zentivo::calculators
