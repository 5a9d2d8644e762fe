/*
 * Reads the fraction key's texts into values and turns values into a whole part plus a fraction.
 * readFractionText splits at "/" and at the last blank before it. approximateFraction expands the
 * part after the whole number as a continued fraction, and fractionText prints the result.
 */
#include "scientific/fraction.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/number_format.h"
#include "scientific/number_text.h"

namespace zentivo::scientific {
namespace {

constexpr double kTolerance = 1e-9;
// The expansion meets the tolerance long before this; the bound only guards against
// rounding noise that never settles.
constexpr int kMaxTerms = 64;
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
// 2^63: the first value a 64-bit integer cannot hold.
constexpr double kInt64Limit = 9223372036854775808.0;

// a * p + p2 for non-negative terms, or nothing when it leaves the 64-bit range.
std::optional<std::int64_t> multiplyAdd(std::int64_t a, std::int64_t p, std::int64_t p2) {
  // Rejects a * p + p2 above the int64 maximum before computing it, by comparing a with (max - p2)
  // / p.
  if (a < 0 || (p > 0 && a > (kInt64Max - p2) / p)) return std::nullopt;
  return a * p + p2;
}

}  // namespace

double readFractionText(std::string_view shown) {
  const std::string plain = core::removeSeparators(shown);
  const std::string_view text = plain;
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return core::readNumber(text);
  const std::int64_t denominator = readWholeNumber(text.substr(slash + 1));
  if (denominator == 0) return 0;
  const std::string_view before = text.substr(0, slash);
  const auto blank = before.find_last_of(' ');
  const bool hasWhole = blank != std::string_view::npos && before.find_first_not_of(' ') < blank;
  if (!hasWhole) return static_cast<double>(readWholeNumber(before)) / static_cast<double>(denominator);
  const auto whole = static_cast<double>(readWholeNumber(before.substr(0, blank)));
  const double part =
      static_cast<double>(readWholeNumber(before.substr(blank + 1))) / static_cast<double>(denominator);
  // A whole part below 1 has the fraction subtracted: "-2 1/4" gives -2 - 0.25 = -2.25.
  return whole >= 1 ? whole + part : whole - part;
}

std::optional<Fraction> approximateFraction(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= kInt64Limit) return std::nullopt;
  Fraction fraction;
  fraction.negative = value < 0;
  const double magnitude = std::fabs(value);
  // The tolerance lets a value just below an integer count as that integer: 2.9999999999 gives
  // whole 3 and f0 about 1e-10, below the tolerance, so no fraction follows.
  std::int64_t whole = static_cast<std::int64_t>(magnitude + kTolerance);
  const double f0 = std::fabs(magnitude - static_cast<double>(whole));

  std::int64_t p = 1;
  std::int64_t q = 0;
  std::int64_t p1 = 0;
  std::int64_t p2 = 0;
  double threshold = kTolerance;
  if (f0 > kTolerance) {
    double f = f0;
    for (int term = 0; term < kMaxTerms; ++term) {
      const double r = 1 / f;
      const auto a = static_cast<std::int64_t>(r + threshold);
      f = r - static_cast<double>(a);
      // p follows the numerator recurrence a * p1 + p2, the first term keeping p = 1; q is not
      // recurred but derived as p / f0 rounded to nearest.
      const std::int64_t nextP = p1 != 0 ? multiplyAdd(a, p, p2).value_or(-1) : p;
      const double nextQ = static_cast<double>(nextP) / f0 + 0.5;
      if (nextP < 0 || nextQ >= kInt64Limit) break;  // noise only: keep the last good terms
      p = nextP;
      q = static_cast<std::int64_t>(nextQ);
      const double err = std::fabs(static_cast<double>(p) / static_cast<double>(q) - f0);
      // For 0.75 the first term gives a = 1, p = 1, q = 1 and error 0.25; the second gives a = 3,
      // p = 3, q = round(3 / 0.75) = 4 and error 0, so 3/4.
      if (err <= kTolerance || f < threshold) break;
      threshold = kTolerance / err;
      p2 = p1;
      p1 = p;
    }
  }
  // A fraction that came out as n/n is carried into the whole part.
  if (p == q) {
    ++whole;
    p = 0;
    q = 0;
  } else if (q == 0) {
    p = 0;
  }
  fraction.whole = whole;
  fraction.numerator = p;
  fraction.denominator = q;
  return fraction;
}

std::string fractionText(const Fraction& fraction) {
  std::string text;
  if (fraction.denominator == 0) {
    text = std::to_string(fraction.whole);
  } else {
    if (fraction.whole != 0) text = std::to_string(fraction.whole) + " ";
    text += std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
  }
  // Zero never gets a minus sign, so tiny negatives such as -1e-12, which leave whole, numerator
  // and denominator at 0, print as "0".
  if (fraction.negative && text != "0") text.insert(0, "-");
  return text;
}

std::string fractionTextOf(double value) {
  const auto fraction = approximateFraction(value);
  return fraction ? fractionText(*fraction) : generalText(value, 12);
}

}  // namespace zentivo::scientific
