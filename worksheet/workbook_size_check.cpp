/*
 * Limits the memory a reader would set aside for a workbook stream by adding up the cells its
 * DIMENSIONS records declare. The code walks the records in order. At each BOF or EOF it adds the
 * largest DIMENSIONS of the substream just closed. The total must stay within an allowance that
 * grows with the stream's length.
 */
#include "worksheet/workbook_size_check.h"

#include <cstdint>

#include "worksheet/biff8_bytes.h"

namespace zentivo::worksheet {
namespace {

using namespace biff8;

// Rows times columns of one DIMENSIONS record: 32-bit rows in BIFF8, 16-bit before.
std::size_t declared_cells(std::string_view data) {
  std::size_t rows = 0;
  std::size_t columns = 0;
  // A record of 14 bytes or more is read with 32-bit rows, a 10-byte one with 16-bit rows, and
  // anything shorter counts as zero cells.
  if (data.size() >= 14) {
    rows = u32_at(data, 4);
    columns = u16_at(data, 10);
  } else if (data.size() >= 10) {
    rows = u16_at(data, 2);
    columns = u16_at(data, 6);
  }
  return rows * columns;
}

}  // namespace

bool declared_cells_fit(std::string_view stream) {
  // For example, a 1000-byte stream allows 1048576 + 4 × 1000 = 1052576 cells.
  const std::size_t allowed = free_declared_cells + declared_cells_per_stream_byte * stream.size();
  std::size_t total = 0;
  std::size_t sheet_cells = 0;  // the largest DIMENSIONS of the current substream
  std::size_t position = 0;
  while (position + 4 <= stream.size()) {
    const std::uint16_t type = u16_at(stream, position);
    const std::uint16_t length = u16_at(stream, position + 2);
    if (position + 4 + length > stream.size()) break;
    const std::string_view data = stream.substr(position + 4, length);
    // BOF and EOF both close a substream, so the second of an EOF–BOF pair adds zero.
    if (type == record_bof || type == record_eof) {
      total += sheet_cells;
      sheet_cells = 0;
    } else if (type == record_dimensions) {
      const std::size_t cells = declared_cells(data);
      if (cells > allowed) return false;
      if (cells > sheet_cells) sheet_cells = cells;
    }
    if (total > allowed) return false;
    position += 4 + length;
  }
  // This also counts a last substream that has no closing EOF.
  return total + sheet_cells <= allowed;
}

}  // namespace zentivo::worksheet
