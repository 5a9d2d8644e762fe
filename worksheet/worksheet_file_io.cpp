// Reading and writing the table: a sheet of an Excel workbook or a delimited text file.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "worksheet/text_lines.h"
#include "worksheet/unicode_text.h"
#include "worksheet/workbook_io.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_messages.h"

namespace zentivo::worksheet {
namespace {

// Every column of the table is a char(255) column.
constexpr std::size_t max_cell_units = 255;
// These are the row and column limits of an Excel 97-2003 sheet; the row count includes the header
// row.
constexpr std::size_t max_sheet_rows = 65536;
constexpr std::size_t max_sheet_columns = 256;

// Each cell becomes its reader text, and the row is padded with empty strings to columns cells.
std::vector<std::string> padded_texts(const SheetRow& row, std::size_t columns) {
  std::vector<std::string> texts;
  texts.reserve(columns);
  for (const CellValue& cell : row) texts.push_back(cell_text(cell));
  texts.resize(columns);
  return texts;
}

// Header cells stay text; a data cell holding a plain decimal number becomes a number.
SheetRow sheet_row(const std::vector<std::string>& cells, bool data_row) {
  SheetRow row;
  row.reserve(cells.size());
  for (const std::string& cell : cells) {
    // Only data rows convert, so "500.00" becomes 500 shown with two decimals, while the same text
    // in the header stays text cut to 255 UTF-16 units.
    if (data_row) {
      if (const std::optional<FixedNumber> number = fixed_number_from_text(cell)) {
        row.emplace_back(*number);
        continue;
      }
    }
    row.emplace_back(truncate_to_utf16_units(cell, max_cell_units));
  }
  return row;
}

// The old sheet is written as a sheet of its own, so it must also fit the grid limits.
bool fits_a_sheet(const SheetTable& sheet) {
  if (sheet.rows.size() > max_sheet_rows) return false;
  return std::all_of(sheet.rows.begin(), sheet.rows.end(),
                     [](const SheetRow& row) { return row.size() <= max_sheet_columns; });
}

bool Refuse(std::string& reason, std::string text) {
  reason = std::move(text);
  return false;
}

// A path whose existence cannot be checked counts as existing, so CommitWorksheet tries to read it
// and refuses instead of overwriting it.
bool file_exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error) || error;
}

}  // namespace

bool CWorksheetFile::Open() { return worksheet_mode_ ? OpenWorksheet() : OpenTextFile(); }

bool CWorksheetFile::OpenWorksheet() {
  // A missing file or sheet leaves the table empty.
  const std::optional<Workbook> workbook = read_workbook_file(path_);
  // Returns false without setting LastError, so the constructor keeps no backup and the table
  // starts empty.
  if (!workbook) return false;
  const std::optional<std::size_t> index = find_sheet(*workbook, sheet_name_);
  if (!index) return false;

  const SheetTable& sheet = workbook->sheets[*index];
  // The sheet is copied as read, before padding, so it can be written to the backup sheet.
  pending_backup_ = sheet;
  std::size_t columns = 0;
  for (const SheetRow& row : sheet.rows) columns = std::max(columns, row.size());
  if (columns > 0) {
    // The first row holds the field names, the others the records.
    header_cells_ = padded_texts(sheet.rows.front(), columns);
    column_count_ = columns;
    header_present_ = true;
    rows_.clear();
    // rows_ also holds the header as row 1, and every row is padded to the widest row.
    for (const SheetRow& row : sheet.rows) rows_.push_back(row_from_cells(padded_texts(row, columns), separator_));
  }
  current_row_ = 1;
  return true;
}

bool CWorksheetFile::OpenTextFile() {
  const std::optional<std::vector<std::string>> lines = read_text_lines(path_);
  if (!lines) return Fail(std::string(worksheet_messages::opening_failed));
  rows_.clear();
  column_count_ = 0;
  for (const std::string& line : *lines) {
    rows_.push_back(row_from_text(line, separator_));
    // The column count is the widest line, and the header counts as present when any line has a
    // cell.
    column_count_ = std::max(column_count_, rows_.back().cells.size());
  }
  header_cells_ = rows_.empty() ? std::vector<std::string>{} : rows_.front().cells;
  header_present_ = column_count_ != 0;
  return true;
}

bool CWorksheetFile::Commit() {
  std::string reason;
  const bool committed = worksheet_mode_ ? CommitWorksheet(reason) : CommitTextFile();
  // An empty reason, as the text path gives, yields the plain "Error writing file" message.
  if (!committed) return Fail(worksheet_messages::writing_failed_because(reason));
  // A failed commit leaves the transaction open and the rows in memory.
  in_transaction_ = false;
  return true;
}

bool CWorksheetFile::CommitTextFile() {
  std::vector<std::string> lines;
  lines.reserve(rows_.size());
  for (const TableRow& row : rows_) lines.push_back(row.text);
  return write_text_lines(path_, lines);
}

bool CWorksheetFile::CommitWorksheet(std::string& reason) {
  // Everything is checked before the file is touched, and the file is written once.
  if (header_cells_.empty()) return Refuse(reason, "the table has no header row");
  if (header_cells_.size() > max_sheet_columns) {
    return Refuse(reason, "a sheet holds at most " + std::to_string(max_sheet_columns) + " columns");
  }
  if (rows_.size() > max_sheet_rows) {
    return Refuse(reason, "a sheet holds at most " + std::to_string(max_sheet_rows) + " rows, header row included");
  }
  if (!is_valid_sheet_name(sheet_name_)) return Refuse(reason, "\"" + sheet_name_ + "\" is not a valid sheet name");
  // Names are compared without ASCII case, so a sheet named "worksheetbackup" is refused too.
  if (pending_backup_ && same_sheet_name(sheet_name_, backup_sheet_name)) {
    return Refuse(reason, "the sheet " + sheet_name_ + " cannot back itself up");
  }
  if (pending_backup_ && !fits_a_sheet(*pending_backup_)) {
    return Refuse(reason, "the old sheet " + sheet_name_ + " is too large to keep as " + backup_sheet_name);
  }
  // Rewrite the whole workbook so its other sheets stay. A file that exists but cannot
  // be read as a workbook is left alone rather than replaced.
  Workbook workbook;
  if (file_exists(path_)) {
    std::optional<Workbook> existing = read_workbook_file(path_);
    if (!existing) {
      return Refuse(reason, path_ + " is not a workbook this program can rewrite whole "
                                    "(formulas, pictures, macros or a damaged file)");
    }
    workbook = std::move(*existing);
  }

  // The backup goes in first, replacing an existing WorksheetBackup tab in place or added last;
  // then the table's sheet takes its own place.
  if (pending_backup_) put_sheet(workbook, *pending_backup_);
  SheetTable sheet{sheet_name_, {sheet_row(header_cells_, false)}};
  // Data rows start at index 1 because the header is written from header_cells_.
  for (std::size_t index = 1; index < rows_.size(); ++index) sheet.rows.push_back(sheet_row(rows_[index].cells, true));
  put_sheet(workbook, std::move(sheet));
  if (!write_workbook_file(path_, workbook, &reason)) return false;

  // The backup is dropped only after a successful write, so later commits carry the backup sheet
  // over unchanged.
  pending_backup_.reset();
  if (!header_present_) {
    header_present_ = true;
    column_count_ = header_cells_.size();
  }
  return true;
}

}  // namespace zentivo::worksheet
