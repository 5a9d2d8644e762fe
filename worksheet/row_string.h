#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentivo::worksheet {

// A stored table row: its cells as given, and the row string of the file format
// (each cell between double quotes, cells joined by the separator). Keeping the cells
// means a cell holding quotes or the separator comes back whole.
struct TableRow {
  std::vector<std::string> cells;
  std::string text;
};

std::string join_row_string(const std::vector<std::string>& cells, std::string_view separator);

// Cells of a row string as the file format reads them: split at quote-separator-quote
// when that occurs (dropping the outer quotes), else at each bare separator; a string
// without a separator is one cell, unquoted when quoted at both ends.
std::vector<std::string> split_row_string(std::string_view text, std::string_view separator);

TableRow row_from_cells(std::vector<std::string> cells, std::string_view separator);
TableRow row_from_text(std::string text, std::string_view separator);

}  // namespace zentivo::worksheet
