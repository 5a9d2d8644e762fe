/*
 * Parses and range-checks whole numbers typed into edit fields, giving either a value or the
 * message the field shows. parseWholeNumber is the only parser, and the two read functions wrap it
 * with the two messages.
 */
#include "register/whole_number_field.h"

#include <charconv>

namespace tolvarin {
namespace {

// Only blanks and tabs are removed, from both ends. Text made only of these becomes empty.
std::string_view trimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string wholeNumberRangeMessage(std::int32_t low, std::int32_t high) {
  return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
}

std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
  text = trimSpaces(text);
  // from_chars takes a leading minus but not a plus, so a plus is dropped first: "  +42 " becomes
  // "42", which reads as 42. "+-5" still fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // This rejects empty text, values out of 32-bit range such as "3000000000", and trailing
  // characters such as "12a".
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

FieldValue readWholeNumber(std::string_view text) {
  if (const auto value = parseWholeNumber(text)) return {value, {}};
  return {std::nullopt, std::string(kNotAWholeNumberMessage)};
}

FieldValue readWholeNumberInRange(std::string_view text, std::int32_t low, std::int32_t high) {
  const auto value = parseWholeNumber(text);
  // Text that is not a number also gets the range message here, not kNotAWholeNumberMessage. Both
  // bounds are inclusive.
  if (!value || *value < low || *value > high) return {std::nullopt, wholeNumberRangeMessage(low, high)};
  return {value, {}};
}

}  // namespace tolvarin
