#include "calculators/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace zentivo::calculators {
namespace {

// A double carries 15 significant decimal digits faithfully; its decimal text
// at that precision decides a half, so 1.005 and 271.125 round up although
// their binary values lie just below the half.
constexpr int kSignificantDigits = 15;

}  // namespace

double RoundToDecimals(double value, int decimals) {
  if (!std::isfinite(value) || value == 0.0) return value;
  const int kept = decimals < 1 ? 0 : decimals;
  char text[40];
  const auto written =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, kSignificantDigits - 1);
  // "D.DDDDDDDDDDDDDDe+XX": the digits, then the power of ten of the first one.
  std::string digits(1, text[0]);
  const char* mark = text + 1;
  if (*mark == '.') {
    ++mark;
    while (*mark != 'e') digits += *mark++;
  }
  int exponent = 0;
  const char* power = mark + 1;
  if (*power == '+') ++power;
  std::from_chars(power, written.ptr, exponent);

  // How many of the digits stand before the cut after `kept` decimals.
  const int keptDigits = exponent + 1 + kept;
  if (keptDigits >= static_cast<int>(digits.size())) return value;
  const bool positive = value > 0.0;
  std::int64_t whole = 0;
  for (int d = 0; d < keptDigits; ++d) whole = whole * 10 + (digits[static_cast<std::size_t>(d)] - '0');
  const char next = keptDigits >= 0 ? digits[static_cast<std::size_t>(keptDigits)] : '0';
  // Negative values are truncated: their next digit never counts as 5 or more.
  if (positive && next >= '5') ++whole;
  if (whole == 0) return positive ? 0.0 : -0.0;
  // whole × 10^-kept, read back from its text for the nearest double.
  const std::string rounded = std::to_string(whole) + "e-" + std::to_string(kept);
  double result = 0.0;
  std::from_chars(rounded.data(), rounded.data() + rounded.size(), result);
  return positive ? result : -result;
}

}  // namespace zentivo::calculators
