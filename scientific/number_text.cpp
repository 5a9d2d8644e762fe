/*
 * Formats doubles with std::to_chars, which ignores the C locale, and reads number texts back for
 * the scientific keys.
 */
#include "scientific/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/number_format.h"

namespace zentivo::scientific {
namespace {

std::chars_format charsFormatOf(NumberStyle style) {
  switch (style) {
    case NumberStyle::Fixed: return std::chars_format::fixed;
    case NumberStyle::Exponent: return std::chars_format::scientific;
    case NumberStyle::General: return std::chars_format::general;
  }
  // Reached only for a value outside the enum; the general form is the fallback.
  return std::chars_format::general;
}

}  // namespace

std::string printfText(double value, NumberStyle style, int precision) {
  // The C library prints "-nan" for the negative not-a-numbers that x86 computes.
  if (std::isnan(value)) return "nan";
  // Large enough for the fixed form of the largest double with twenty decimals.
  std::array<char, 400> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, charsFormatOf(style), precision);
  // A failed conversion, which would need more than the buffer's 400 characters, shows "0".
  if (result.ec != std::errc()) return "0";
  return std::string(buffer.data(), result.ptr);
}

std::string trimmedText(std::string text) { return core::trimFloating(std::move(text)); }

std::string parserReadableNumber(std::string_view text) {
  const auto exponent = text.find_first_of("eE");
  // A text with no exponent, or one starting with the letter, stays as it is.
  if (exponent == std::string_view::npos || exponent == 0) return std::string(text);
  std::string_view power = text.substr(exponent + 1);
  std::string sign;
  if (!power.empty() && (power.front() == '+' || power.front() == '-')) {
    if (power.front() == '-') sign = "-";
    power.remove_prefix(1);
  }
  while (power.size() > 1 && power.front() == '0') power.remove_prefix(1);
  return "(" + std::string(text.substr(0, exponent)) + "*10^" + sign + std::string(power) + ")";
}

std::int64_t readWholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A second sign after the first, as in "--5", or a bare sign reads as 0.
  if (text.empty() || text.front() == '-') return 0;
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first non-digit ("12ab" gives 12) and leaves value at 0 when no digit
  // starts the text. An overlong number is clamped to the maximum before the sign is applied.
  if (result.ec == std::errc::result_out_of_range) value = std::numeric_limits<std::int64_t>::max();
  return negative ? -value : value;
}

double readDisplayNumber(std::string_view text) { return core::readShownNumber(text); }

}  // namespace zentivo::scientific
