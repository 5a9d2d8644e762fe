#include "worksheet/biff8_workbook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "worksheet/biff8_bytes.h"
#include "worksheet/biff8_shared_strings.h"

namespace zentivo::worksheet {
namespace {

using namespace biff8;

constexpr std::uint16_t codepage_utf16 = 1200;

// Excel reads font index 4 as absent, so five records give fonts 0-3 and 5.
constexpr int font_count = 5;
// XF 0-14 are the style XFs Excel expects, XF 15 the cell format of text and numbers,
// then one cell format per kind of date, each with a built-in number format.
constexpr int style_xf_count = 15;
constexpr std::uint16_t cell_xf_index = 15;

struct DateFormat {
  DateStyle style;
  std::uint16_t xf_index;
  std::uint16_t builtin_number_format;
};
constexpr DateFormat date_formats[] = {
    {DateStyle::date, 16, 14},       // short date
    {DateStyle::time, 17, 21},       // h:mm:ss
    {DateStyle::date_time, 18, 22},  // short date with time
};

// Then one cell format per count of fixed decimals: built-in "0" and "0.00", the others
// written as FORMAT records from the first index free for workbooks.
constexpr std::uint16_t first_fixed_xf_index = 19;
constexpr std::uint16_t first_custom_number_format = 164;

std::uint16_t fixed_number_format(int decimals) {
  if (decimals == 0) return 1;
  if (decimals == 2) return 2;
  return static_cast<std::uint16_t>(first_custom_number_format + decimals);
}

std::uint16_t fixed_xf_index(int decimals) {
  return static_cast<std::uint16_t>(first_fixed_xf_index + std::clamp(decimals, 0, max_fixed_decimals));
}

// After the fixed-decimal formats: a time of more than a day ("36:30:00"), built-in "[h]:mm:ss".
constexpr std::uint16_t elapsed_time_xf_index = first_fixed_xf_index + max_fixed_decimals + 1;
constexpr std::uint16_t elapsed_time_number_format = 46;

std::uint16_t date_xf_index(DateStyle style) {
  for (const DateFormat& format : date_formats) {
    if (format.style == style) return format.xf_index;
  }
  return cell_xf_index;
}

// The format that shows the whole serial: a date with a time of day shows both, a time
// past one day its hours in full.
std::uint16_t date_xf_index(DateStyle style, double serial) {
  if (style == DateStyle::date && serial != std::floor(serial)) {
    return date_xf_index(DateStyle::date_time);
  }
  if (style == DateStyle::time && serial >= 1) return elapsed_time_xf_index;
  return date_xf_index(style);
}

std::string bof(std::uint16_t substream) {
  std::string data;
  put_u16(data, biff8_version);
  put_u16(data, substream);
  put_u16(data, 0x0DBB);  // build and year of the writing application, as Excel 97 writes them
  put_u16(data, 0x07CC);
  put_u32(data, 0);       // file history flags
  put_u32(data, 0x0006);  // lowest version that can read the file
  return make_record(record_bof, data);
}

std::string u16_record(std::uint16_t type, std::uint16_t value) {
  std::string data;
  put_u16(data, value);
  return make_record(type, data);
}

std::string window1() {
  std::string data;
  for (const std::uint16_t value : {0x0000, 0x0000, 0x4000, 0x2000}) put_u16(data, value);  // position, size
  put_u16(data, 0x0038);  // horizontal and vertical scroll bars, sheet tabs shown
  put_u16(data, 0);       // selected tab
  put_u16(data, 0);       // first visible tab
  put_u16(data, 1);       // number of selected tabs
  put_u16(data, 0x0258);  // tab bar width ratio
  return make_record(record_window1, data);
}

std::string font() {
  std::string data;
  put_u16(data, 200);     // 10 points, in twips
  put_u16(data, 0);       // no italic or strike-out
  put_u16(data, 0x7FFF);  // window text colour
  put_u16(data, 400);     // normal weight
  put_u16(data, 0);       // no super- or subscript
  put_u8(data, 0);        // no underline
  put_u8(data, 0);        // family
  put_u8(data, 0);        // character set
  put_u8(data, 0);
  data += short_unicode_string("Arial");
  return make_record(record_font, data);
}

// "0.000" and its kin, as a FORMAT record with a long unicode string.
std::string number_format(int decimals) {
  const std::string code = "0." + std::string(static_cast<std::size_t>(decimals), '0');
  std::string data;
  put_u16(data, fixed_number_format(decimals));
  put_u16(data, static_cast<std::uint16_t>(code.size()));
  put_u8(data, character_flags(false));
  data += code;
  return make_record(record_format, data);
}

enum class XfKind { normal_style, other_style, cell };

std::string xf(XfKind kind, std::uint16_t number_format = 0) {
  const bool style = kind != XfKind::cell;
  std::string data;
  put_u16(data, 0);                        // font 0
  put_u16(data, number_format);            // 0 is "General"
  put_u16(data, style ? 0xFFF5 : 0x0001);  // locked; a style XF has no parent, a cell XF has style 0
  put_u8(data, 0x20);                      // general horizontal, bottom vertical alignment
  put_u8(data, 0);                         // no rotation
  put_u8(data, 0);                         // no indent
  // Attribute groups set here rather than taken from the parent: for a cell, its number format.
  put_u8(data, kind == XfKind::other_style ? 0xF4 : (number_format != 0 ? 0x04 : 0x00));
  put_u32(data, 0);                        // no borders
  put_u32(data, 0);                        // border colours, no fill pattern
  put_u16(data, 0x20C0);                   // default pattern colours 64 and 65
  return make_record(record_xf, data);
}

std::string normal_style() {
  std::string data;
  put_u16(data, 0x8000);  // built-in style on XF 0
  put_u8(data, 0);        // "Normal"
  put_u8(data, 0xFF);
  return make_record(record_style, data);
}

std::string boundsheet(std::uint32_t substream_position, const std::string& name) {
  std::string data;
  put_u32(data, substream_position);
  put_u8(data, 0);  // visible
  put_u8(data, 0);  // worksheet
  data += short_unicode_string(name);
  return make_record(record_boundsheet, data);
}

std::string eof() {
  return make_record(record_eof, {});
}

std::size_t column_count(const SheetTable& sheet) {
  std::size_t columns = 0;
  for (const SheetRow& row : sheet.rows) columns = std::max(columns, row.size());
  return columns;
}

std::string dimensions(const SheetTable& sheet) {
  std::string data;
  put_u32(data, 0);
  put_u32(data, static_cast<std::uint32_t>(sheet.rows.size()));  // one past the last row
  put_u16(data, 0);
  put_u16(data, static_cast<std::uint16_t>(column_count(sheet)));  // one past the last column
  put_u16(data, 0);
  return make_record(record_dimensions, data);
}

std::string cell_position(std::size_t row, std::size_t column, std::uint16_t xf_index = cell_xf_index) {
  std::string data;
  put_u16(data, static_cast<std::uint16_t>(row));
  put_u16(data, static_cast<std::uint16_t>(column));
  put_u16(data, xf_index);
  return data;
}

void append_text_cell(std::string& records, std::string data, const std::string& text, SharedStrings& strings) {
  put_u32(data, strings.reference(text));
  append_record(records, record_labelsst, data);
}

std::string cells(const SheetTable& sheet, SharedStrings& strings) {
  std::string records;
  for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
    for (std::size_t column = 0; column < sheet.rows[row].size(); ++column) {
      const CellValue& cell = sheet.rows[row][column];
      if (const auto* fixed = std::get_if<FixedNumber>(&cell)) {
        std::string data = cell_position(row, column, fixed_xf_index(fixed->decimals));
        put_f64(data, fixed->value);
        append_record(records, record_number, data);
      } else if (const auto* number = std::get_if<double>(&cell)) {
        std::string data = cell_position(row, column);
        put_f64(data, *number);
        append_record(records, record_number, data);
      } else if (const auto* date = std::get_if<DateCell>(&cell)) {
        // A date is a number shown with a date format; text that is no date stays text.
        // A date read from a workbook keeps the number stored there.
        if (const std::optional<double> serial = date->value()) {
          std::string data = cell_position(row, column, date_xf_index(date->style, *serial));
          put_f64(data, *serial);
          append_record(records, record_number, data);
        } else {
          append_text_cell(records, cell_position(row, column), date->text, strings);
        }
      } else if (const auto& text = std::get<std::string>(cell); !text.empty()) {
        append_text_cell(records, cell_position(row, column), text, strings);
      }
    }
  }
  return records;
}

std::string window2(bool selected) {
  std::string data;
  // Grid lines, headers, zeros, automatic grid colour, outline symbols; the first tab is the active one.
  put_u16(data, selected ? 0x06B6 : 0x00B6);
  put_u16(data, 0);     // top row
  put_u16(data, 0);     // left column
  put_u16(data, 0x40);  // grid line colour
  put_u16(data, 0);
  put_u16(data, 0);     // page break preview zoom (default)
  put_u16(data, 0);     // normal view zoom (default)
  put_u32(data, 0);
  return make_record(record_window2, data);
}

std::string worksheet_substream(const SheetTable& sheet, bool selected, SharedStrings& strings) {
  return bof(substream_worksheet) + dimensions(sheet) + cells(sheet, strings) + window2(selected) + eof();
}

}  // namespace

std::string build_biff8_workbook_stream(const Workbook& workbook) {
  // Sheets first: they fill the string table the globals carry.
  SharedStrings strings;
  std::vector<std::string> substreams;
  for (std::size_t index = 0; index < workbook.sheets.size(); ++index) {
    substreams.push_back(worksheet_substream(workbook.sheets[index], index == 0, strings));
  }

  std::string globals = bof(substream_globals) + u16_record(record_codepage, codepage_utf16) + window1() +
                        u16_record(record_datemode, 0);
  for (int i = 0; i < font_count; ++i) globals += font();
  for (int decimals = 0; decimals <= max_fixed_decimals; ++decimals) {
    if (fixed_number_format(decimals) >= first_custom_number_format) globals += number_format(decimals);
  }
  globals += xf(XfKind::normal_style);
  for (int i = 1; i < style_xf_count; ++i) globals += xf(XfKind::other_style);
  globals += xf(XfKind::cell);
  for (const DateFormat& format : date_formats) globals += xf(XfKind::cell, format.builtin_number_format);
  for (int decimals = 0; decimals <= max_fixed_decimals; ++decimals) {
    globals += xf(XfKind::cell, fixed_number_format(decimals));
  }
  globals += xf(XfKind::cell, elapsed_time_number_format);
  globals += normal_style();

  // Sheet positions depend on the size of the globals, which the positions do not change.
  std::size_t boundsheets_size = 0;
  for (const SheetTable& sheet : workbook.sheets) boundsheets_size += boundsheet(0, sheet.name).size();
  const std::string string_table = strings.records(globals.size() + boundsheets_size);
  std::size_t substream_position = globals.size() + boundsheets_size + string_table.size() + eof().size();

  for (std::size_t index = 0; index < workbook.sheets.size(); ++index) {
    globals += boundsheet(static_cast<std::uint32_t>(substream_position), workbook.sheets[index].name);
    substream_position += substreams[index].size();
  }
  globals += string_table;
  globals += eof();

  std::string stream = std::move(globals);
  for (const std::string& substream : substreams) stream += substream;
  return stream;
}

}  // namespace zentivo::worksheet
