/*
 * Checks the helpers that turn numbers into text and back. printfText is held to the output of C's
 * fixed, general and exponent formats at a given precision, including inf and nan. trimmedText
 * drops trailing fraction zeros only from a plain number. parserReadableNumber rewrites e notation
 * as a power of ten. readWholeNumber reads leading whole numbers the way C's conversion does.
 */
#include "scientific/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace zentivo::scientific {
namespace {

// One expected printf result: the value, the style (fixed, general or exponent), the digit count
// and the exact text.
struct PrintfCase {
  double value;
  NumberStyle style;
  int precision;
  const char* expected;
};

TEST(NumberText, PrintsAsTheCFormatsDo) {
  const PrintfCase cases[] = {
      {std::numbers::pi, NumberStyle::Fixed, 16, "3.1415926535897931"},
      {std::numbers::e, NumberStyle::Fixed, 16, "2.7182818284590451"},
      {0.5, NumberStyle::General, 12, "0.5"},
      {120, NumberStyle::General, 12, "120"},
      {1.0 / 3, NumberStyle::General, 12, "0.333333333333"},
      {1e20, NumberStyle::General, 12, "1e+20"},
      {1e-24, NumberStyle::General, 6, "1e-24"},
      {1e6, NumberStyle::General, 6, "1e+06"},
      {0.001, NumberStyle::General, 6, "0.001"},
      {5, NumberStyle::Exponent, 6, "5.000000e+00"},
      {6.479891e-05, NumberStyle::Exponent, 6, "6.479891e-05"},
      {100000, NumberStyle::Fixed, 6, "100000.000000"},
      {-std::numeric_limits<double>::infinity(), NumberStyle::General, 12, "-inf"},
      {std::sqrt(-1.0), NumberStyle::General, 12, "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(printfText(c.value, c.style, c.precision), c.expected) << c.expected;
}

TEST(NumberText, TrimsOnlyDigitsAfterThePoint) {
  // "5.000000000000" loses all its zeros and then its point, leaving "5".
  EXPECT_EQ(trimmedText("5.000000000000"), "5");
  EXPECT_EQ(trimmedText("2.50"), "2.5");
  EXPECT_EQ(trimmedText("5."), "5");
  // In exponent form the zeros sit before the "e", so nothing is trimmed; text with a label around
  // the number is also left as it is.
  EXPECT_EQ(trimmedText("5.000000e+00"), "5.000000e+00");
  EXPECT_EQ(trimmedText(" Sqrt(4.) = 2"), " Sqrt(4.) = 2");
  EXPECT_EQ(trimmedText(" X = 100"), " X = 100");
}

TEST(NumberText, RewritesExponentsForTheParser) {
  // "-05" becomes "-5" and "+20" becomes "20", and the parentheses keep the product as one operand
  // inside a larger expression.
  EXPECT_EQ(parserReadableNumber("6.479891e-05"), "(6.479891*10^-5)");
  EXPECT_EQ(parserReadableNumber("1.5e+20"), "(1.5*10^20)");
  EXPECT_EQ(parserReadableNumber("-2e+00"), "(-2*10^0)");
  EXPECT_EQ(parserReadableNumber("12.5"), "12.5");
  EXPECT_EQ(parserReadableNumber("inf"), "inf");
}

TEST(NumberText, ReadsWholeNumbersAsTheCConversionDoes) {
  // Reading stops at the first character that is not a digit, so "5.7" gives 5 and leading blanks
  // are skipped.
  EXPECT_EQ(readWholeNumber("5.7"), 5);
  EXPECT_EQ(readWholeNumber("  -3"), -3);
  EXPECT_EQ(readWholeNumber("abc"), 0);
  // Two signs make no number, so the result is 0, as for "abc".
  EXPECT_EQ(readWholeNumber("--4"), 0);
  // A value past the 64-bit range is clamped to the largest int64_t.
  EXPECT_EQ(readWholeNumber("99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace zentivo::scientific
