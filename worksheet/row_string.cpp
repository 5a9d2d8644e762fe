/*
 * Converts between a row's cells and its row string. Joining wraps every cell in double quotes and
 * puts the separator between cells, without escaping anything inside a cell. Splitting prefers the
 * quote-separator-quote sequence and falls back to bare separators. row_from_cells and
 * row_from_text each keep the input they are given and derive the other half of a TableRow, so a
 * cell holding quotes or the separator survives only on the cells side.
 */
#include "worksheet/row_string.h"

namespace zentivo::worksheet {
namespace {

constexpr char quote = '"';

// Splits at each occurrence from left to right and keeps empty pieces, so "a;;b" at ";" gives a,
// empty and b, and a text without the delimiter gives one piece. An empty delimiter would never
// move start forward, so it must not be passed here.
std::vector<std::string> split_at(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t found = text.find(delimiter); found != std::string_view::npos;
       found = text.find(delimiter, start)) {
    parts.emplace_back(text.substr(start, found - start));
    start = found + delimiter.size();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

bool quoted_at_both_ends(std::string_view text) {
  return text.size() >= 2 && text.front() == quote && text.back() == quote;
}

}  // namespace

std::string join_row_string(const std::vector<std::string>& cells, std::string_view separator) {
  std::string text;
  for (std::size_t index = 0; index < cells.size(); ++index) {
    // Only cells after the first get a separator in front, so an empty list joins to an empty
    // string and one cell to just that cell in quotes.
    if (index > 0) text += separator;
    text += quote;
    text += cells[index];
    text += quote;
  }
  return text;
}

std::vector<std::string> split_row_string(std::string_view text, std::string_view separator) {
  const std::string quoted_separator = quote + std::string(separator) + quote;
  if (text.find(quoted_separator) != std::string_view::npos) {
    std::vector<std::string> cells = split_at(text, quoted_separator);
    // Splitting at quote-separator-quote leaves only the row's outer quotes, on the first and last
    // pieces. For example "a","b" splits into "a and b", which become a and b.
    if (!cells.front().empty() && cells.front().front() == quote) cells.front().erase(0, 1);
    if (!cells.back().empty() && cells.back().back() == quote) cells.back().pop_back();
    return cells;
  }
  // An empty separator would match everywhere; such a row is a single cell.
  if (!separator.empty() && text.find(separator) != std::string_view::npos) return split_at(text, separator);
  if (quoted_at_both_ends(text)) return {std::string(text.substr(1, text.size() - 2))};
  return {std::string(text)};
}

TableRow row_from_cells(std::vector<std::string> cells, std::string_view separator) {
  std::string text = join_row_string(cells, separator);
  return {std::move(cells), std::move(text)};
}

TableRow row_from_text(std::string text, std::string_view separator) {
  // The split reads text before it is moved into the row.
  std::vector<std::string> cells = split_row_string(text, separator);
  return {std::move(cells), std::move(text)};
}

}  // namespace zentivo::worksheet
