#pragma once
// How the number tools write their numbers and their list reports.
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::tools {

// "%f" with the trailing zeros (and a bare point) taken off: 2 -> "2", 7.0041 -> "7.0041".
std::string strippedFixed(double value);

// "%.f": the whole number nearest to the value.
std::string wholeText(double value);

// One line per row of `columns` cells, each cell right-aligned in `cellWidth`
// characters after the previous ones, each row followed by the line end.
std::string rowsReport(const std::vector<std::string>& cells, std::size_t columns, int cellWidth,
                       std::string_view lineEnd);

}  // namespace zentivo::tools
