/*
 * Keeps a workbook's sheets addressed by name, with ASCII-only case folding. find_sheet scans in
 * order for the first match, and put_sheet overwrites that sheet in place or appends a new one.
 * is_valid_sheet_name bounds a name by its converted length and by a set of forbidden characters.
 * cell_text renders any cell variant as text.
 */
#include "financial/worksheet/workbook.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "financial/worksheet/unicode_text.h"

namespace zentivo::financial {
namespace {

constexpr std::size_t max_sheet_name_units = 31;
constexpr std::string_view forbidden_sheet_name_characters = ":\\/?*[]";

char lower_ascii(char character) {
  return (character >= 'A' && character <= 'Z') ? static_cast<char>(character - 'A' + 'a') : character;
}

}  // namespace

std::string cell_text(const CellValue& cell) {
  if (const auto* text = std::get_if<std::string>(&cell)) return *text;
  if (const auto* date = std::get_if<DateCell>(&cell)) return date->text;
  std::array<char, 32> buffer{};
  // std::to_chars without a precision writes the shortest text that reads back to the same double,
  // and that fits in the 32-character buffer.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::get<double>(cell));
  return std::string(buffer.data(), result.ptr);
}

bool same_sheet_name(std::string_view left, std::string_view right) {
  // Names of different length never match, and only A to Z fold, so "Data" matches "DATA" but the
  // bytes of non-ASCII letters must agree exactly.
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](char a, char b) { return lower_ascii(a) == lower_ascii(b); });
}

std::optional<std::size_t> find_sheet(const Workbook& workbook, std::string_view name) {
  for (std::size_t index = 0; index < workbook.sheets.size(); ++index) {
    if (same_sheet_name(workbook.sheets[index].name, name)) return index;
  }
  return std::nullopt;
}

void put_sheet(Workbook& workbook, SheetTable sheet) {
  if (const auto index = find_sheet(workbook, sheet.name)) {
    workbook.sheets[*index] = std::move(sheet);
  } else {
    workbook.sheets.push_back(std::move(sheet));
  }
}

bool is_valid_sheet_name(std::string_view name) {
  // The 31 limit applies to the converted length rather than to the UTF-8 bytes, and an empty name
  // fails.
  const std::size_t units = utf8_to_utf16(name).size();
  return units >= 1 && units <= max_sheet_name_units &&
         name.find_first_of(forbidden_sheet_name_characters) == std::string_view::npos;
}

}  // namespace zentivo::financial
