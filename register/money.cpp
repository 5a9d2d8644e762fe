/*
 * Checks 64-bit and floating results against the 32-bit register range, and turns amounts and
 * counts into their printed text and back, in whole numbers apart from the double overload.
 */
#include "register/money.h"

#include <cmath>
#include <limits>

namespace tolvarin {

Money checkedMoney(std::int64_t value) {
  if (value < std::numeric_limits<Money>::min() || value > std::numeric_limits<Money>::max()) {
    throw AmountOverflow{};
  }
  return static_cast<Money>(value);
}

Money checkedMoney(double value) {
  if (!std::isfinite(value) || value < std::numeric_limits<Money>::min() ||
      value > std::numeric_limits<Money>::max()) {
    throw AmountOverflow{};
  }
  // The cast drops any fraction left in value toward zero.
  return static_cast<Money>(value);
}

// std::round already rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
double roundHalfAwayFromZero(double value) { return std::round(value); }

std::string formatAmount(std::int64_t amount, int decimals) {
  if (decimals < 0 || decimals > 3) decimals = 2;
  const bool negative = amount < 0;
  // Unsigned magnitude so that the most negative value negates safely.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::uint64_t scale = 1;
  // scale is 10 to the power of decimals; amount -105 with 2 decimals gives magnitude 105, whole
  // part 1 and fraction 5, which is padded to "05": "-1.05".
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    text += '.';
    text += std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    text += fraction;
  }
  return text;
}

std::string formatCount(std::int64_t count) {
  const bool negative = count < 0;
  const std::string digits = std::to_string(negative ? -count : count);
  // Pads to three digits after the sign: -5 gives "-005", 42 gives "042", and 1234 stays as it is.
  const std::string padding = digits.size() < 3 ? std::string(3 - digits.size(), '0') : "";
  return (negative ? "-" : "") + padding + digits;
}

std::string formatTwoDigits(int number) {
  std::string text = std::to_string(number);
  return number >= 0 && number < 10 ? "0" + text : text;
}

std::optional<std::int64_t> amountValue(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  std::int64_t value = 0;
  int digits = 0;
  bool point = false;
  for (const char c : text) {
    // A point counts once and only after a digit, and it adds nothing to the value, so "-1.05"
    // gives -105; eighteen digits at most keep value within int64.
    if (c == '.' && !point && digits > 0) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9' || digits >= 18) return std::nullopt;
    value = value * 10 + (c - '0');
    ++digits;
  }
  // Refuses "", "-" and text that ends in a point, such as "1.".
  if (digits == 0 || (point && text.back() == '.')) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace tolvarin
