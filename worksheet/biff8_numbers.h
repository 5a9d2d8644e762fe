#pragma once
// The numbers a BIFF8 workbook stream stores in its cells, exactly as stored. The
// cell reader turns date and time cells into text and may drop whole days or the
// time of day; a workbook rewritten from these values keeps every number.
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace zentivo::worksheet {

// Row and column, from 0.
using CellPosition = std::pair<std::uint32_t, std::uint32_t>;
using SheetNumbers = std::map<CellPosition, double>;

// One entry per worksheet in tab order (the order of the sheet records): its NUMBER,
// RK and MULRK cells. Damaged records are skipped.
std::vector<SheetNumbers> biff8_sheet_numbers(std::string_view workbook_stream);

}  // namespace zentivo::worksheet
