#include "worksheet/workbook_content_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "worksheet/biff8_bytes.h"

namespace zentivo::worksheet {
namespace {

using namespace biff8;

// Container entries an Excel file may hold besides its workbook stream: document properties.
constexpr std::array<std::string_view, 5> plain_entries{
    "Workbook", "Book", "\x05SummaryInformation", "\x05" "DocumentSummaryInformation", "\x01" "CompObj"};

// Records whose content the copy would drop or change.
constexpr std::array<std::uint16_t, 13> uncopied_records{
    0x0006, 0x0206, 0x0406,  // FORMULA (BIFF5-8, BIFF3, BIFF4)
    0x0221,                  // ARRAY formula
    0x04BC,                  // SHRFMLA shared formula
    0x0236,                  // TABLE (what-if table)
    0x0205,                  // BOOLERR: true/false and error cells
    0x001C,                  // NOTE: cell comment
    0x01B8,                  // HLINK: hyperlink
    0x00EC, 0x00EB,          // MSODRAWING, MSODRAWINGGROUP: pictures, shapes, comment boxes
    0x005D,                  // OBJ: embedded object or control
    0x00D3,                  // OBPROJ: the workbook has macros
};

bool is_plain_entry(std::string_view name) {
  return std::find(plain_entries.begin(), plain_entries.end(), name) != plain_entries.end();
}

}  // namespace

bool holds_only_cell_values(const CompoundFileContent& content) {
  if (!std::all_of(content.entry_names.begin(), content.entry_names.end(), is_plain_entry)) return false;

  const std::string_view stream = content.workbook_stream;
  std::size_t position = 0;
  while (position + 4 <= stream.size()) {
    const std::uint16_t type = u16_at(stream, position);
    const std::uint16_t length = u16_at(stream, position + 2);
    if (position + 4 + length > stream.size()) break;  // padding after the last record
    if (std::find(uncopied_records.begin(), uncopied_records.end(), type) != uncopied_records.end()) return false;
    // Chart, macro and dialog sheets are substreams of other kinds.
    if (type == record_bof && length >= 4) {
      const std::uint16_t kind = u16_at(stream, position + 6);
      if (kind != substream_globals && kind != substream_worksheet) return false;
    }
    position += 4 + length;
  }
  return true;
}

}  // namespace zentivo::worksheet
