/*
 * Keeps a table in memory as TableRow values, with row 1 as the header, and saves it either as one
 * sheet of an .xls workbook or as a delimited text file. The constructor picks the mode from the
 * file extension, loads any existing table through Open and arranges the backup. AddHeaders and
 * AddRow change rows_ and header_cells_, then commit at once unless BeginTransaction was called.
 * In worksheet mode empty cells are stored as a single space, header fields must be unique, and
 * data rows may not be wider than the header. ReadRow keeps a 1-based cursor, and failing calls
 * record their message through Fail.
 */
#include "worksheet/worksheet_file.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

#include "worksheet/worksheet_messages.h"

namespace zentivo::worksheet {
namespace {

// Only the last four characters are compared, after lowercasing, so "DATA.XLS" counts as a
// worksheet and paths shorter than four characters are text files.
bool has_worksheet_extension(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ending = path.substr(path.size() - 4);
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
  return ending == ".xls";
}

// Returns the later copy of the first value seen twice, so {"a","b","a"} gives the third cell; the
// pointer lives only as long as cells.
const std::string* first_repeated(const std::vector<std::string>& cells) {
  for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
    if (std::find(cells.begin(), cell, *cell) != cell) return &*cell;
  }
  return nullptr;
}

}  // namespace

CWorksheetFile::CWorksheetFile(std::string file_path, std::string sheet_or_separator, bool backup)
    : path_(std::move(file_path)), worksheet_mode_(has_worksheet_extension(path_)) {
  if (worksheet_mode_) {
    sheet_name_ = std::move(sheet_or_separator);
    separator_ = worksheet_separator;
  } else {
    separator_ = std::move(sheet_or_separator);
  }

  // A failed open, backup turned off, or a table with no header row leaves nothing to back up.
  if (!Open() || !backup || !header_present_) {
    pending_backup_.reset();
    return;
  }
  // The table existed: keep its old contents before the caller changes it.
  if (worksheet_mode_) {
    // The named sheet is dropped and recreated; the old one goes to the backup sheet
    // together with the new one, so a failed commit changes nothing.
    pending_backup_->name = backup_sheet_name;
    header_present_ = false;
    header_cells_.clear();
    rows_.clear();
    column_count_ = 0;
  } else {
    // The text backup is made by committing the rows just read to path + ".bak" and then restoring
    // the path.
    std::string path = std::exchange(path_, path_ + ".bak");
    Commit();
    path_ = std::move(path);
  }
}

bool CWorksheetFile::AddHeaders(const std::vector<std::string>& cells, bool replace) {
  if (!header_present_) {
    column_count_ = cells.size();
    if (!AddRow(cells, 1, true)) return false;
    header_present_ = true;
    return true;
  }
  if (replace) return AddRow(cells, 1, true);

  // Appending: the new fields go after the existing ones, so {"a","b"} plus {"c"} gives
  // {"a","b","c"} and three columns. ReadRow also moves the cursor to row 2 here.
  std::vector<std::string> header;
  ReadRow(header, 1);
  if (worksheet_mode_) {
    for (const std::string& cell : cells) {
      if (std::find(header.begin(), header.end(), StoredCell(cell)) != header.end()) {
        return Fail(worksheet_messages::duplicate_header_field(cell));
      }
    }
  }
  header.insert(header.end(), cells.begin(), cells.end());
  const std::size_t old_column_count = column_count_;
  if (!AddRow(header, 1, true)) return Fail(std::string(worksheet_messages::adding_headers_failed));
  column_count_ = std::max(old_column_count, header.size());
  return true;
}

bool CWorksheetFile::AddRow(const std::vector<std::string>& cells, std::size_t row, bool replace) {
  std::vector<std::string> stored;
  stored.reserve(cells.size());
  for (const std::string& cell : cells) stored.push_back(StoredCell(cell));

  if (row == 1) {
    if (worksheet_mode_) {
      if (const std::string* repeated = first_repeated(stored)) {
        return Fail(worksheet_messages::duplicate_header_field(*repeated));
      }
      if (stored.size() < column_count_) return Fail(std::string(worksheet_messages::header_row_shrinks));
      column_count_ = stored.size();
    }
    header_cells_ = stored;
  } else if (worksheet_mode_) {
    if (column_count_ == 0) return Fail(std::string(worksheet_messages::no_header_row));
    if (stored.size() > header_cells_.size()) return Fail(std::string(worksheet_messages::too_many_columns));
  } else {
    column_count_ = std::max(column_count_, stored.size());
  }

  TableRow new_row = row_from_cells(std::move(stored), separator_);
  // Row 0 targets one past the end, and a target further out is reached through empty rows: with
  // two rows, row 5 adds empty rows 3 and 4 and then row 5.
  if (row == 0 || row > rows_.size()) {
    const std::size_t target = row == 0 ? rows_.size() + 1 : row;
    while (rows_.size() + 1 < target) rows_.push_back(EmptyRow());
    rows_.push_back(std::move(new_row));
  } else if (replace) {
    rows_[row - 1] = std::move(new_row);
  } else {
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(row - 1), std::move(new_row));
  }

  return in_transaction_ || Commit();
}

bool CWorksheetFile::ReadRow(std::vector<std::string>& cells, std::size_t row) {
  const std::size_t target = row == 0 ? current_row_ : row;
  if (target == 0 || target > rows_.size()) return Fail(std::string(worksheet_messages::row_past_end));
  cells = rows_[target - 1].cells;
  current_row_ = target + 1;
  return true;
}

void CWorksheetFile::BeginTransaction() { in_transaction_ = true; }

bool CWorksheetFile::Fail(std::string message) {
  last_error_ = std::move(message);
  return false;
}

// A worksheet keeps an empty cell as a single space, so it is never a missing value.
std::string CWorksheetFile::StoredCell(std::string cell) const {
  if (worksheet_mode_ && cell.empty()) return " ";
  return cell;
}

TableRow CWorksheetFile::EmptyRow() const {
  return row_from_cells(std::vector<std::string>(column_count_, StoredCell("")), separator_);
}

}  // namespace zentivo::worksheet
