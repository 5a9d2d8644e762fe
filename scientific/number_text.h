#pragma once
// printf-style number texts of the scientific keys ("%.12g", "%.16f", "%e", ...), always
// with "." as the point whatever the C locale, and "nan" for any not-a-number.
#include <cstdint>
#include <string>
#include <string_view>

namespace zentivo::scientific {

enum class NumberStyle {
  Fixed,        // "%.<precision>f"
  Exponent,     // "%.<precision>e"
  General,      // "%.<precision>g"
};

std::string printfText(double value, NumberStyle style, int precision);

inline std::string fixedText(double value, int decimals) { return printfText(value, NumberStyle::Fixed, decimals); }
inline std::string exponentText(double value) { return printfText(value, NumberStyle::Exponent, 6); }
inline std::string generalText(double value, int precision = 6) {
  return printfText(value, NumberStyle::General, precision);
}

// Trailing zeros after the last "." removed, then the "." itself when nothing follows
// it; a text with a non-digit after its last "." stays as it is.
std::string trimmedText(std::string text);

// A number text in a form the expression parser reads as the same value: the parser has
// no exponent notation, so "6.479891e-05" becomes "(6.479891*10^-5)".
std::string parserReadableNumber(std::string_view text);

// The standard text-to-integer reading: leading blanks, a sign, the digits; anything else
// ends it, nothing readable gives 0 and an overlong number is clamped.
std::int64_t readWholeNumber(std::string_view text);

// The window's reading of a shown text: "," removed, then the standard decimal conversion.
double readDisplayNumber(std::string_view text);

}  // namespace zentivo::scientific
