#include "scientific/fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zentivo::scientific {
namespace {

struct FractionCase {
  double value;
  const char* text;
};

TEST(Fraction, ApproximatesWithinTheTolerance) {
  const FractionCase cases[] = {
      {0.75, "3/4"},
      {3.14159265358979, "3 4687/33102"},
      {1.5, "1 1/2"},
      {1.0 / 3, "1/3"},
      {2, "2"},
      {0, "0"},
      {-0.0, "0"},
      {0.9999999999, "1"},
      {0.99999999, "99999998/99999999"},
      {1234.125, "1234 1/8"},
      // The sign stays in front of the whole number or the fraction.
      {-0.75, "-3/4"},
      {-1.75, "-1 3/4"},
      {-2.9999999995, "-3"},
      {1e-10, "0"},
      // No fraction beyond the 64-bit range or for non-finite values.
      {1e20, "1e+20"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {std::nan(""), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(fractionTextOf(c.value), c.text) << c.value;
}

TEST(Fraction, ReadsShownFractionsAndDecimals) {
  const FractionCase cases[] = {
      {0.75, "3/4"}, {1.5, "1 1/2"}, {-1.75, "-1 3/4"}, {-0.75, "-3/4"}, {0, "5/0"},
      {1234.5, "1,234.5"}, {0.25, " 1/4"}, {2, "2."}, {0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(readFractionText(c.text), c.value) << c.text;
}

TEST(Fraction, ShownTextsReadBackAsTheirValue) {
  for (double value : {0.75, -0.75, 3.125, -7.5, 12.2, 0.1, 100.0}) {
    const std::string text = fractionTextOf(value);
    EXPECT_NEAR(readFractionText(text), value, 1e-9) << text;
  }
}

TEST(Fraction, SettlesOnAwkwardValues) {
  // Values whose expansion runs into rounding noise still end with some fraction.
  for (double value : {1e-9 + 1e-12, 0.1 + 0.2, 9.2233720368547e18, 1.0 / 7e8, 0.5 + 1e-15}) {
    const std::string text = fractionTextOf(value);
    EXPECT_FALSE(text.empty()) << value;
  }
}

}  // namespace
}  // namespace zentivo::scientific
