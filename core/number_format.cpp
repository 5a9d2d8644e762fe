/*
 * Turns doubles into the calculator's texts and back through std::to_chars and std::from_chars,
 * which ignore the locale. formatShown runs formatNumber, then groupThousands; readShownNumber
 * strips the commas with removeSeparators before readNumber parses.
 */
#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace zentivo::core {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string toChars(double value, std::chars_format format, int precision) {
  // Large enough for the fixed form of the largest double with six decimals.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  // A conversion that does not fit the buffer gives "0" rather than a cut-off text.
  if (result.ec != std::errc()) return "0";
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string formatFixed(double value, int decimals) {
  // Decimals outside 0 to 20 are clamped, so a negative count prints none and 25 prints 20.
  return toChars(value, std::chars_format::fixed, std::clamp(decimals, 0, 20));
}

std::string formatExponent(double value) { return toChars(value, std::chars_format::scientific, 6); }

std::string formatNumber(double value, int precisionCode) {
  // Code 3 prints two decimals, so 2.5 gives "2.50"; code 0 gives "2.500000", trimmed to "2.5".
  if (precisionCode >= 1 && precisionCode <= 6) return formatFixed(value, precisionCode - 1);
  return trimFloating(formatFixed(value, 6));
}

std::string formatShown(double value, int precisionCode) { return groupThousands(formatNumber(value, precisionCode)); }

std::string trimFloating(std::string text) {
  const auto point = text.rfind('.');
  if (point == std::string::npos) return text;
  // A text such as "1.000000e+06" has a non-digit after the point and keeps its zeros.
  if (!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(point) + 1, text.end(), isDigit)) return text;
  while (text.size() > point + 1 && text.back() == '0') text.pop_back();
  // "3.000" loses its zeros and then the point, giving "3"; "12.500" stops at "12.5".
  if (text.size() == point + 1) text.pop_back();
  return text;
}

std::string groupThousands(std::string_view text) {
  if (!std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.' || c == '-'; }))
    return std::string(text);
  const auto point = text.rfind('.');
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point);
  std::string_view rest = text.substr(0, point == std::string_view::npos ? text.size() : point);
  const auto firstNonDigit = rest.find_first_not_of("0123456789");
  // For "-1234567.5" the prefix is "-", the digits are "1234567" and the fraction is ".5".
  const std::string_view prefix = firstNonDigit == std::string_view::npos ? std::string_view{} : rest.substr(0, firstNonDigit + 1);
  const std::string_view digits = rest.substr(prefix.size());

  std::string grouped(prefix);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it, so "1234567"
    // becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  grouped += fraction;
  return grouped;
}

std::string removeSeparators(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text)
    if (c != ',') plain += c;
  return plain;
}

double readNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars accepts no "+", and the sign has already been taken off, so a second sign ("--5",
  // "+-5") reads as 0.
  if (text.empty() || text.front() == '+' || text.front() == '-') return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large is infinite, too small is zero, as the C conversion reads them.
    const std::string_view number(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
    // The sign after the exponent letter decides: "1e400" becomes HUGE_VAL and "1e-400" becomes 0;
    // the sign taken off earlier is put back on return.
    const auto exponent = number.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
    value = tiny ? 0.0 : HUGE_VAL;
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

double readShownNumber(std::string_view text) { return readNumber(removeSeparators(text)); }

}  // namespace zentivo::core
