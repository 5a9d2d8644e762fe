#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zentivo::worksheet {

enum class DateStyle { date, time, date_time };

// A date or time cell, kept as the reader shows it: "YYYY-MM-DD", "HH:MM:SS" or both,
// and, when read from a workbook, the number the file stores (whole days and time of
// day included, which the text may not show).
struct DateCell {
  std::string text;
  DateStyle style = DateStyle::date;
  std::optional<double> serial{};
  // The number the cell stands for: the stored one, else the one its text names.
  std::optional<double> value() const;
  // Same text and style, and the same number where the text leaves it open.
  bool operator==(const DateCell& other) const;
};

// A number shown with a fixed count of decimals ("0.00" for 2).
struct FixedNumber {
  double value = 0;
  int decimals = 0;
  bool operator==(const FixedNumber&) const = default;
};

// Most decimals a fixed number format shows.
inline constexpr int max_fixed_decimals = 10;

// A cell as the workbook holds it: text (empty text is a blank cell), a number in the
// general format, a number with fixed decimals, or a date.
using CellValue = std::variant<std::string, double, DateCell, FixedNumber>;
using SheetRow = std::vector<CellValue>;

struct SheetTable {
  std::string name;
  std::vector<SheetRow> rows;
};

// The sheets of one workbook in tab order; only values are kept, not formatting.
struct Workbook {
  std::vector<SheetTable> sheets;
};

// Cell text as a reader shows it: numbers in their shortest exact form ("500", "0.1"),
// dates as "YYYY-MM-DD".
std::string cell_text(const CellValue& cell);

// The number a cell text stands for when the text is a plain decimal number as the
// calculators write them ("500.00", "-3", "0.1250"): optional minus sign, digits without
// leading zeros or grouping, optional decimals. Anything else stays text.
std::optional<FixedNumber> fixed_number_from_text(std::string_view text);

// Sheet names compare as spreadsheet programs compare them: ASCII case does not matter.
bool same_sheet_name(std::string_view left, std::string_view right);

std::optional<std::size_t> find_sheet(const Workbook& workbook, std::string_view name);

// Replaces the sheet of that name where it stands, or adds it as the last tab.
void put_sheet(Workbook& workbook, SheetTable sheet);

// Names the sheet tab may carry: 1 to 31 characters, none of : \ / ? * [ ].
bool is_valid_sheet_name(std::string_view name);

}  // namespace zentivo::worksheet
