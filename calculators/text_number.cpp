/*
 * Turns field text into numbers. leadingDecimal and leadingInteger read an optional sign and a
 * number from the front of a view and report how many characters they used; the lenient readers
 * drop leading space and keep just the value, while the strict ones trim both ends and take the
 * value only if the scan used the whole body. readList cuts a list on commas and line ends and
 * reads each entry as an amount, and listText writes values back joined by commas.
 */
#include "calculators/text_number.h"

#include "calculators/printf_format.h"

#include <cctype>
#include <charconv>
#include <climits>

namespace zentivo::calculators {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Casting to unsigned char keeps std::isspace defined for bytes above 127; trimmed below does the
// same at the back.
std::string_view trimmedLeft(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  return text;
}

std::string_view trimmed(std::string_view text) {
  text = trimmedLeft(text);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Parses the leading number; returns the value and how many characters it used.
struct Leading {
  double value = 0;
  std::size_t used = 0;
};

Leading leadingDecimal(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  // The sign is taken here because std::from_chars does not accept a leading '+'.
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // Only plain decimal notation: no "inf", "nan" or hexadecimal forms.
  if (pos >= text.size() || !(isDigit(text[pos]) || (text[pos] == '.' && pos + 1 < text.size() && isDigit(text[pos + 1])))) {
    return {};
  }
  double value = 0;
  // The general format takes exponents, so "1e3" reads as 1000, while "0x10" stops after its "0".
  const auto result = std::from_chars(text.data() + pos, text.data() + text.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Leave huge or tiny values to the calculators' own checks.
    value = 0;
    std::size_t end = pos;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) ++end;
    return {0, end};
  }
  if (result.ec != std::errc()) return {};
  return {negative ? -value : value, static_cast<std::size_t>(result.ptr - text.data())};
}

struct LeadingInteger {
  int value = 0;
  std::size_t used = 0;
};

LeadingInteger leadingInteger(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  long long value = 0;
  const std::size_t digitsStart = pos;
  while (pos < text.size() && isDigit(text[pos])) {
    // Digits past INT_MAX are still consumed so used covers them all, but value stops growing, and
    // long long holds INT_MAX times ten plus nine.
    if (value < INT_MAX) value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  if (pos == digitsStart) return {};
  if (value > INT_MAX) value = INT_MAX;
  // A negative overflow gives -2147483647, not INT_MIN.
  return {static_cast<int>(negative ? -value : value), pos};
}

}  // namespace

double readAmount(std::string_view text) { return leadingDecimal(trimmedLeft(text)).value; }

int readCount(std::string_view text) { return leadingInteger(trimmedLeft(text)).value; }

std::vector<double> readList(std::string_view text) {
  std::vector<double> values;
  while (!text.empty()) {
    // For "1,,2\n" the entries are "1", "" and "2"; the empty one is skipped, giving {1, 2}.
    const std::size_t end = text.find_first_of(",\r\n");
    const std::string_view entry = text.substr(0, end);
    if (!trimmed(entry).empty()) values.push_back(readAmount(entry));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return values;
}

std::string listText(const std::vector<double>& values, std::string_view format) {
  std::string text;
  for (const double value : values) {
    if (!text.empty()) text += ',';
    text += formatText(format, {value});
  }
  return text;
}

std::optional<double> readStrictAmount(std::string_view text) {
  const std::string_view body = trimmed(text);
  const Leading parsed = leadingDecimal(body);
  if (parsed.used == 0 || parsed.used != body.size()) return std::nullopt;
  return parsed.value;
}

std::optional<int> readStrictCount(std::string_view text) {
  const std::string_view body = trimmed(text);
  const LeadingInteger parsed = leadingInteger(body);
  if (parsed.used == 0 || parsed.used != body.size()) return std::nullopt;
  return parsed.value;
}

}  // namespace zentivo::calculators
