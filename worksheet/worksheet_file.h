#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "worksheet/row_string.h"
#include "worksheet/workbook.h"

namespace zentivo::worksheet {

// A table saved either as a sheet of an Excel workbook (file names ending in ".xls",
// any case) or as a delimited text file. Row 1 is the header row. Changes are written
// at once, or on Commit after BeginTransaction. Failures return false and leave their
// text in LastError().
class CWorksheetFile {
 public:
  // Name of the sheet that receives the old contents of a sheet about to be rewritten.
  static constexpr const char* backup_sheet_name = "WorksheetBackup";
  // Cell separator of the in-memory rows of a worksheet.
  static constexpr const char* worksheet_separator = ",;.?";

  // Reads the existing sheet or file. With backup on, an existing text table is first
  // copied to the path + ".bak". An existing sheet with backup on is dropped and made
  // afresh: the table starts empty, and the next commit writes the old sheet to
  // "WorksheetBackup" and the new one in the same, single write of the workbook.
  CWorksheetFile(std::string file_path, std::string sheet_or_separator, bool backup = true);

  bool AddHeaders(const std::vector<std::string>& cells, bool replace);
  // row 0 appends; a row past the end is appended after empty padding rows; an
  // existing row is replaced or the new row goes in before it.
  bool AddRow(const std::vector<std::string>& cells, std::size_t row, bool replace);
  // row 0 reads at the cursor; the cursor then moves past the row read.
  bool ReadRow(std::vector<std::string>& cells, std::size_t row);
  void BeginTransaction();
  // A worksheet's data cells that hold a plain decimal number ("500.00") are saved as
  // numbers showing the same decimals; every other cell is text.
  bool Commit();

  const std::string& LastError() const { return last_error_; }
  bool IsWorksheetMode() const { return worksheet_mode_; }
  bool HasHeaderRow() const { return header_present_; }
  std::size_t TotalRows() const { return rows_.size(); }
  std::size_t ColumnCount() const { return column_count_; }

 private:
  bool Open();
  bool OpenWorksheet();
  bool OpenTextFile();
  // False with the reason set when the workbook cannot be written.
  bool CommitWorksheet(std::string& reason);
  bool CommitTextFile();
  bool Fail(std::string message);
  std::string StoredCell(std::string cell) const;
  TableRow EmptyRow() const;

  std::string path_;
  std::string sheet_name_;
  std::string separator_;
  std::string last_error_;
  bool worksheet_mode_ = false;
  bool header_present_ = false;
  bool in_transaction_ = false;
  std::size_t current_row_ = 1;
  std::size_t column_count_ = 0;
  std::vector<std::string> header_cells_;
  std::vector<TableRow> rows_;
  // The sheet as it was read, saved to the backup sheet at the next commit.
  std::optional<SheetTable> pending_backup_;
};

}  // namespace zentivo::worksheet
