/*
 * Checks that the cell counts declared in a BIFF record stream's DIMENSIONS records stay within a
 * budget that grows with the stream's length. declared_cells_fit walks the records by their 4-byte
 * headers and keeps the largest DIMENSIONS product seen since the last BOF or EOF. At each such
 * boundary it adds that product to a running total. It refuses as soon as any single record or the
 * total passes the budget, and it stops at a truncated record.
 */
#include "financial/worksheet/workbook_size_check.h"

#include <cstdint>

namespace zentivo::financial {
namespace {

constexpr std::uint16_t record_bof = 0x0809;
constexpr std::uint16_t record_eof = 0x000A;
constexpr std::uint16_t record_dimensions = 0x0200;

std::uint16_t u16_at(std::string_view bytes, std::size_t position) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[position]) |
                                    (static_cast<unsigned char>(bytes[position + 1]) << 8));
}

std::uint32_t u32_at(std::string_view bytes, std::size_t position) {
  return static_cast<std::uint32_t>(u16_at(bytes, position)) |
         (static_cast<std::uint32_t>(u16_at(bytes, position + 2)) << 16);
}

// Rows times columns of one DIMENSIONS record: 32-bit rows in BIFF8, 16-bit before.
std::size_t declared_cells(std::string_view data) {
  std::size_t rows = 0;
  std::size_t columns = 0;
  if (data.size() >= 14) {
    rows = u32_at(data, 4);
    columns = u16_at(data, 10);
  } else if (data.size() >= 10) {
    rows = u16_at(data, 2);
    columns = u16_at(data, 6);
  }
  // Example: BIFF8 data with 100 rows at offset 4 and 5 columns at offset 10 gives 500; data
  // shorter than 10 bytes gives 0.
  return rows * columns;
}

}  // namespace

bool declared_cells_fit(std::string_view stream) {
  // The budget scales with the stream's size, so a short stream cannot declare a huge sheet.
  const std::size_t allowed = free_declared_cells + declared_cells_per_stream_byte * stream.size();
  std::size_t total = 0;
  std::size_t sheet_cells = 0;  // the largest DIMENSIONS of the current substream
  std::size_t position = 0;
  while (position + 4 <= stream.size()) {
    const std::uint16_t type = u16_at(stream, position);
    const std::uint16_t length = u16_at(stream, position + 2);
    // A record whose length runs past the end stops the walk, and what was counted so far is still
    // judged below.
    if (position + 4 + length > stream.size()) break;
    const std::string_view data = stream.substr(position + 4, length);
    if (type == record_bof || type == record_eof) {
      // Counting only at BOF and EOF means several DIMENSIONS records in one substream count once,
      // by the largest.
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
  // The last substream may end without an EOF, so its largest DIMENSIONS is added here.
  return total + sheet_cells <= allowed;
}

}  // namespace zentivo::financial
