#pragma once
// Edit fields that must hold a whole number, checked the way the dialogs' standard
// validation does, with its messages.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvarin {

inline constexpr std::string_view kNotAWholeNumberMessage = "Please enter an integer.";

// "Please enter an integer between <low> and <high>."
std::string wholeNumberRangeMessage(std::int32_t low, std::int32_t high);

// Optional spaces around an optional sign and decimal digits, within 32 bits; anything
// else (empty text included) is not a whole number.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

struct FieldValue {
  std::optional<std::int32_t> value;
  std::string message;  // why there is no value
};

FieldValue readWholeNumber(std::string_view text);
FieldValue readWholeNumberInRange(std::string_view text, std::int32_t low, std::int32_t high);

}  // namespace tolvarin
