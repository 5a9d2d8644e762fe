#pragma once

#include <cstddef>
#include <string_view>

namespace zentivo::worksheet {

// A reader sets aside one cell for every position inside a sheet's declared dimensions,
// whatever the file holds. Cells a workbook stream may declare in all: a generous
// allowance plus a few per byte of the stream.
inline constexpr std::size_t free_declared_cells = std::size_t{1} << 20;
inline constexpr std::size_t declared_cells_per_stream_byte = 4;

// Whether the sheets' declared dimensions stay within what the stream's size can
// account for, so that reading it costs memory in proportion to the file.
bool declared_cells_fit(std::string_view workbook_stream);

}  // namespace zentivo::worksheet
