#pragma once
// Department tax statuses 0..14: which of the four taxes apply, and the text the
// settings dialog lists for each.
#include <cstdint>
#include <string_view>

namespace tolvarin {

inline constexpr int kTaxStatusCount = 15;

// True when status 0..14 includes tax 1..4; false for any other status (-1 is a
// department that is not programmed).
bool statusIncludesTax(std::int32_t status, int tax);

bool isTaxStatus(std::int32_t status);

// "notax" .. "tax1, tax2, tax3 and tax4"; empty for a value outside 0..14.
std::string_view taxStatusText(std::int32_t status);

// The mark and symbol of a department line: "1".."4" with "TX." for a single tax, no
// mark with "TX." for several, no mark with "." when untaxed or not programmed.
struct TaxMark {
  std::string_view mark;
  std::string_view symbol;
};
TaxMark taxMarkFor(std::int32_t status);

}  // namespace tolvarin
