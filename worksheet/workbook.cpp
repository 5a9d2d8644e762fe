/*
 * Helpers on cell values and sheets. cell_text renders any cell as text. fixed_number_from_text
 * accepts only plain decimals and records how many decimals they had, so cell_text prints them
 * back the same way. Sheet lookup and replacement match names ignoring ASCII case, and
 * is_valid_sheet_name applies the length and character rules.
 */
#include "worksheet/workbook.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "worksheet/excel_date.h"
#include "worksheet/unicode_text.h"

namespace zentivo::worksheet {
namespace {

// Counted in UTF-16 units, not bytes.
constexpr std::size_t max_sheet_name_units = 31;
constexpr std::string_view forbidden_sheet_name_characters = ":\\/?*[]";

char lower_ascii(char character) {
  return (character >= 'A' && character <= 'Z') ? static_cast<char>(character - 'A' + 'a') : character;
}

}  // namespace

// A stored serial is used when it tests true; otherwise the value is worked out from the text.
std::optional<double> DateCell::value() const { return serial ? serial : excel_serial_from_text(text); }

bool DateCell::operator==(const DateCell& other) const {
  return text == other.text && style == other.style && value() == other.value();
}

std::string cell_text(const CellValue& cell) {
  if (const auto* text = std::get_if<std::string>(&cell)) return *text;
  if (const auto* date = std::get_if<DateCell>(&cell)) return date->text;
  if (const auto* fixed = std::get_if<FixedNumber>(&cell)) {
    std::array<char, 400> text{};
    // The value is printed with exactly the recorded decimals, so 500 with 2 becomes "500.00".
    const int length = std::snprintf(text.data(), text.size(), "%.*f", fixed->decimals, fixed->value);
    return length > 0 ? std::string(text.data(), static_cast<std::size_t>(length)) : std::string();
  }
  std::array<char, 32> buffer{};
  // to_chars gives the shortest text that reads back as the same double, so 500.0 becomes "500"
  // and 0.1 becomes "0.1".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::get<double>(cell));
  return std::string(buffer.data(), result.ptr);
}

std::optional<FixedNumber> fixed_number_from_text(std::string_view text) {
  // Beyond 15 significant digits a double no longer shows the text back.
  constexpr std::size_t max_digits = 15;
  // Trace "-0.1250": one integer digit (a lone 0 is allowed), 4 decimals, 5 digits in all, so the
  // result is FixedNumber{-0.125, 4}. "007" fails on its leading zero, "1." on having no decimals,
  // and "1e3" or "1,000.00" on the first non-digit left over.
  std::size_t position = text.starts_with('-') ? 1 : 0;
  const std::size_t integer_start = position;
  while (position < text.size() && text[position] >= '0' && text[position] <= '9') ++position;
  const std::size_t integer_digits = position - integer_start;
  if (integer_digits == 0 || (integer_digits > 1 && text[integer_start] == '0')) return std::nullopt;
  std::size_t decimals = 0;
  if (position < text.size() && text[position] == '.') {
    ++position;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
      ++position;
      ++decimals;
    }
    if (decimals == 0) return std::nullopt;
  }
  if (position != text.size() || decimals > static_cast<std::size_t>(max_fixed_decimals) ||
      integer_digits + decimals > max_digits) {
    return std::nullopt;
  }
  double value = 0;
  // from_chars reads the sign too, and must use up the whole text.
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return std::nullopt;
  return FixedNumber{value, static_cast<int>(decimals)};
}

bool same_sheet_name(std::string_view left, std::string_view right) {
  // Only A–Z are folded; other bytes, UTF-8 included, must match exactly, and the lengths must be
  // equal.
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](char a, char b) { return lower_ascii(a) == lower_ascii(b); });
}

std::optional<std::size_t> find_sheet(const Workbook& workbook, std::string_view name) {
  for (std::size_t index = 0; index < workbook.sheets.size(); ++index) {
    // The first sheet whose name matches wins.
    if (same_sheet_name(workbook.sheets[index].name, name)) return index;
  }
  return std::nullopt;
}

void put_sheet(Workbook& workbook, SheetTable sheet) {
  // A matching sheet is replaced in place and keeps its position; otherwise the new sheet goes
  // last.
  if (const auto index = find_sheet(workbook, sheet.name)) {
    workbook.sheets[*index] = std::move(sheet);
  } else {
    workbook.sheets.push_back(std::move(sheet));
  }
}

bool is_valid_sheet_name(std::string_view name) {
  // An empty name is refused, as is one holding any character listed in
  // forbidden_sheet_name_characters, such as '[' in "Loan[1]".
  const std::size_t units = utf8_to_utf16(name).size();
  return units >= 1 && units <= max_sheet_name_units &&
         name.find_first_of(forbidden_sheet_name_characters) == std::string_view::npos;
}

}  // namespace zentivo::worksheet
