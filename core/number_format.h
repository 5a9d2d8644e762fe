#pragma once
// The calculator's number texts: every shown value is formatted by the precision code,
// grouped with "," and read back with the separators removed. Fixed "," and ".",
// independent of the locale.
#include <string>
#include <string_view>

namespace zentivo::core {

// Precision code 1 to 6 prints code - 1 decimals; 0 (or any other value) is the floating
// display: six decimals with trailing zeros trimmed.
std::string formatNumber(double value, int precisionCode);

// formatNumber, then grouped: the text the display and the tape show.
std::string formatShown(double value, int precisionCode);

// printf-style "%.<decimals>f" and "%e" in the C locale.
std::string formatFixed(double value, int decimals);
std::string formatExponent(double value);

// Removes trailing zeros after the last "." (and the point when nothing is left behind it),
// unless a non-digit follows the point.
std::string trimFloating(std::string text);

// Inserts "," between groups of three integer digits; texts with anything other than
// digits, "." and "-" come back unchanged.
std::string groupThousands(std::string_view text);

std::string removeSeparators(std::string_view text);

// The standard decimal conversion: leading blanks skipped, the leading number read,
// trailing characters ignored; no number gives 0.
double readNumber(std::string_view text);

// A shown text back to its number: separators removed, then readNumber.
double readShownNumber(std::string_view text);

}  // namespace zentivo::core
