#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zentivo::worksheet {

// UTF-8 to UTF-16 code units; a malformed byte becomes U+FFFD so a bad cell never
// stops a workbook from being written.
std::u16string utf8_to_utf16(std::string_view utf8);

// The longest prefix of the text that takes at most max_units UTF-16 code units
// (spreadsheet programs count cell length in those units). A surrogate pair is never cut.
std::string truncate_to_utf16_units(std::string_view utf8, std::size_t max_units);

}  // namespace zentivo::worksheet
