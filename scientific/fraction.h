#pragma once
// The ab/c key: a shown value read as a decimal or a fraction text ("3/4", "1 1/2"), and
// a value turned into the nearest fraction within 1e-9 ("0.75" gives "3/4").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentivo::scientific {

struct Fraction {
  std::int64_t whole = 0;
  std::int64_t numerator = 0;
  std::int64_t denominator = 0;  // 0 when the value is a whole number
  bool negative = false;
};

// A shown text as the fraction key reads it: a decimal when it has no "/"; otherwise
// "n/d" or "w n/d" (a zero denominator gives 0). Separators are removed first.
double readFractionText(std::string_view shown);

// The continued-fraction approximation of |value|, the sign kept apart; nothing for values
// that are not finite or beyond the 64-bit range.
std::optional<Fraction> approximateFraction(double value);

// "w n/d", "n/d" or "w", with a leading "-" for negative values; "0" for zero.
std::string fractionText(const Fraction& fraction);

// The whole key: the text shown for a value. Values that are not finite or beyond the
// 64-bit range have no fraction and keep their "%.12g" text.
std::string fractionTextOf(double value);

}  // namespace zentivo::scientific
