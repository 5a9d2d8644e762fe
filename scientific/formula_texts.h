#pragma once
// The texts the formula panel and `zentivo formula` show.
#include <string>
#include <string_view>

namespace zentivo::scientific::formula_texts {

// The confirmation of Delete; "%s" is the formula.
inline constexpr std::string_view kDeleteQuestion = "Delelte this formula( %s )";
inline constexpr std::string_view kTooLong = "A formula can have at most 1024 characters.";
inline constexpr std::string_view kTooShort = "A formula needs at least 2 characters.";
inline constexpr std::string_view kNotSaved = "The formula list could not be saved.";

// kNotSaved with its reason: "The formula list could not be saved. <reason>."
inline std::string notSaved(std::string_view reason) {
  return std::string(kNotSaved) + " " + std::string(reason) + ".";
}

}  // namespace zentivo::scientific::formula_texts
