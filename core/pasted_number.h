#pragma once
// A number taken from the clipboard into the calculator's entry.
#include <optional>
#include <string>
#include <string_view>

namespace zentivo::core {

// The entry text for a pasted text: thousands separators and blanks are dropped, then
// what is left must be a plain decimal number (a leading "-", digits, at most one
// point) that fits the entry; an integer gets the entry's trailing point ("1,234"
// gives "1234."). None for anything else.
std::optional<std::string> pastedEntryText(std::string_view clipboard);

}  // namespace zentivo::core
