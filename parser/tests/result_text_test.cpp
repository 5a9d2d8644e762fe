/*
 * Checks the two text forms of a result double: typedResultText, which the cases show as twelve
 * fixed decimals with trailing zeros and a bare point dropped, and exactResultText, whose text
 * must parse back with std::from_chars to the very same double. Both are also checked on
 * infinities and NaN, where a negative NaN still prints as "nan".
 */
#include "parser/result_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>

namespace zentivo::parser {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TypedResultText, TrimsTheTwelveDecimalForm) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.5, "0.5"},
      {10, "10"},
      {100, "100"},
      {0, "0"},
      {-2.25, "-2.25"},
      {1.0 / 3, "0.333333333333"},
      {2.0 / 3, "0.666666666667"},
      {1e-13, "0"},
      {-1e-13, "-0"},  // the sign stays, as "%.12f" prints it
      {123456789012.5, "123456789012.5"},
      {1e20, "100000000000000000000"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(typedResultText(c.value), c.text) << c.value;
}

TEST(TypedResultText, LargestDoubleKeepsAllItsDigits) {
  const std::string text = typedResultText(std::numeric_limits<double>::max());
  // The largest double is about 1.8e308, so its integer part has 309 digits, and trimming leaves
  // no fraction after them.
  EXPECT_EQ(text.size(), 309u);
  EXPECT_EQ(text.substr(0, 6), "179769");
}

TEST(ExactResultText, ReadsBackAsTheSameDouble) {
  const double values[] = {0.1,     1.0 / 3, 0.5235987755982988,   1e300,
                           -5e-324, 10,      7.257415615307994e306};
  for (const double value : values) {
    const std::string text = exactResultText(value);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, value) << text;
  }
  EXPECT_EQ(exactResultText(0.1), "0.1");
  EXPECT_EQ(exactResultText(10), "10");
  EXPECT_EQ(exactResultText(-kInf), "-inf");
  EXPECT_EQ(exactResultText(-std::numeric_limits<double>::quiet_NaN()), "nan");
}

}  // namespace
}  // namespace zentivo::parser
