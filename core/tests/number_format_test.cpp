/*
 * Checks the core's number text helpers. formatNumber turns a double into text according to a
 * precision code. trimFloating and groupThousands reshape that text, and readShownNumber reads
 * shown text back into a double. The round-trip test ties them together: text made by formatShown,
 * read back and shown again at the same code, must come out unchanged.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zentivo::core {
namespace {

// Code 0 gives the floating form, and code n from 1 to 6 gives n - 1 decimals, so 1234.5 at code 3
// gives 1234.50. Ties go to the even digit: 2.5 gives 2 and 3.5 gives 4. 2.005 gives 2.00 because
// its double lies just below 2.005. Code 0 writes 1e20 as plain digits, not in exponent form.
TEST(FormatNumber, FollowsThePrecisionCode) {
  struct Case {
    double value;
    int code;
    const char* expected;
  } cases[] = {
      {0.25, 0, "0.25"},          {1.0 / 3, 0, "0.333333"},   {3000000, 0, "3000000"},
      {12.5, 0, "12.5"},          {3, 0, "3"},                {-0.5, 0, "-0.5"},
      {2.5, 1, "2"},              {3.5, 1, "4"},              {1234.5, 3, "1234.50"},
      {2.005, 3, "2.00"},         {1.0 / 3, 6, "0.33333"},    {7, 2, "7.0"},
      {1.5, 7, "1.5"},            {1.5, -1, "1.5"},  // codes outside 1 to 6 are the floating display
      {1e20, 0, "100000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.code), c.expected) << c.value << " code " << c.code;
}

TEST(FormatNumber, ShowsInfinityAndHugeValuesWithoutFailing) {
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), 0), "inf");
  EXPECT_EQ(formatShown(-std::numeric_limits<double>::infinity(), 3), "-inf");
  const std::string largest = formatNumber(std::numeric_limits<double>::max(), 0);
  // The largest double has 309 integer digits, and its shown form must still read back to exactly
  // that value.
  EXPECT_EQ(largest.size(), 309u);
  EXPECT_EQ(readShownNumber(formatShown(std::numeric_limits<double>::max(), 0)), std::numeric_limits<double>::max());
}

// Trailing zeros are cut only from a fraction after a point, and a bare trailing point goes too.
// Exponent text and inf pass unchanged.
TEST(TrimFloating, RemovesTrailingZerosOnlyBehindADigitFraction) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {{"12.500000", "12.5"}, {"3.000000", "3"}, {"100", "100"}, {"1.5e+10", "1.5e+10"},
               {"-0.000000", "-0"},  {"10.", "10"},    {"inf", "inf"}};
  for (const auto& c : cases) EXPECT_EQ(trimFloating(c.text), c.expected) << c.text;
}

// Commas go only into the digits before the point, after any minus sign. Fractions, exponent text,
// inf and empty text pass unchanged.
TEST(GroupThousands, GroupsTheIntegerDigitsOnly) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {{"-1234567.5", "-1,234,567.5"}, {"1234.", "1,234."},   {"123", "123"},
               {"-1000", "-1,000"},           {"1000000", "1,000,000"}, {"0.123456", "0.123456"},
               {"inf", "inf"},                {"1.5e+10", "1.5e+10"}, {"", ""},
               {"999.9999", "999.9999"},      {"-123", "-123"}};
  for (const auto& c : cases) EXPECT_EQ(groupThousands(c.text), c.expected) << c.text;
}

// Reading skips leading spaces, drops separators and takes the longest number at the front. Text
// with no number, a doubled sign or a lone minus reads as 0. An underflowing exponent gives 0 and
// an overflowing one gives infinity.
TEST(ReadShownNumber, ReadsTheLeadingNumberWithSeparatorsRemoved) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {{"12,345.6", 12345.6}, {"", 0},        {"abc", 0},   {"5.", 5},        {".5", 0.5},
               {"-1,000", -1000},     {"7.25xyz", 7.25}, {"  42", 42}, {"+3", 3},       {"--3", 0},
               {"5.5.1", 5.5},        {"1e3", 1000},   {"-", 0},     {"1e-400", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(readShownNumber(c.text), c.expected) << c.text;
  EXPECT_TRUE(std::isinf(readShownNumber("1e400")));
}

// A value read from shown text and formatted again at the same code must give the same text, for
// codes 0 to 6 on long, negative, huge and repeating-fraction values.
TEST(ReadShownNumber, RoundTripsWhatTheFormatterShows) {
  for (double value : {0.1, -1234567.875, 1e15, 2.0 / 3})
    for (int code = 0; code <= 6; ++code) {
      const std::string shown = formatShown(value, code);
      EXPECT_EQ(formatShown(readShownNumber(shown), code), shown) << value << " code " << code;
    }
}

}  // namespace
}  // namespace zentivo::core
