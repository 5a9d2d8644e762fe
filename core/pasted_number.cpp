/*
 * Turns a clipboard text into the calculator's entry form: commas and blanks are stripped, the
 * rest must be a signed decimal, then it gets a trailing point, loses its leading zeros and must
 * fit the entry's length.
 */
#include "core/pasted_number.h"

#include <algorithm>

namespace zentivo::core {
namespace {

constexpr std::size_t kMaxEntryLength = 16;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::string> pastedEntryText(std::string_view clipboard) {
  std::string text;
  for (const char c : clipboard)
    if (c != ',' && !isBlank(c)) text += c;
  const std::size_t digitsFrom = text.starts_with('-') ? 1 : 0;
  const std::string_view number = std::string_view(text).substr(digitsFrom);
  const bool digitsAndOnePoint =
      std::all_of(number.begin(), number.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) &&
      std::count(number.begin(), number.end(), '.') <= 1;
  const bool hasDigit = std::any_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digitsAndOnePoint || !hasDigit) return std::nullopt;
  // The point is added before the zero loop, which stops at a zero followed by the point, so "0"
  // stays "0." and "007" becomes "7.".
  if (text.find('.') == std::string::npos) text += '.';
  // Leading zeros are dropped as when typed; the point has a digit before it.
  const std::size_t firstDigit = digitsFrom;
  while (text.size() > firstDigit + 1 && text[firstDigit] == '0' && text[firstDigit + 1] != '.')
    text.erase(firstDigit, 1);
  if (text[firstDigit] == '.') text.insert(firstDigit, 1, '0');
  // The length, sign and point included, is checked after leading zeros are dropped, so "-.5" is
  // measured as "-0.5".
  if (text.size() > kMaxEntryLength) return std::nullopt;
  return text;
}

}  // namespace zentivo::core
