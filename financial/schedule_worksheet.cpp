/*
 * Writes workbook files in two ways. A schedule table goes through one CWorksheetFile transaction
 * with a header row, while a plain list of report lines goes to write_workbook_file as a single
 * sheet named "Report".
 */
#include "financial/schedule_worksheet.h"

#include "financial/worksheet/workbook_io.h"
#include "financial/worksheet/worksheet_file.h"

namespace zentivo::financial {

bool saveScheduleWorksheet(const std::string& path, const WorksheetTable& table, std::string& error) {
  CWorksheetFile file(path, table.sheetName, true);
  file.BeginTransaction();
  file.AddHeaders(table.headers, false);
  for (const auto& row : table.rows) file.AddRow(row, 0, false);
  // Success and the error text both come from Commit, after every header and row has been added.
  if (!file.Commit()) {
    error = file.LastError();
    return false;
  }
  return true;
}

bool saveReportWorkbook(const std::string& path, const std::vector<std::string>& lines, std::string& error) {
  SheetTable sheet{"Report", {}};
  for (const auto& line : lines) {
    // An empty line becomes a row with no cells, not a row holding one empty cell.
    if (line.empty()) sheet.rows.emplace_back();
    else sheet.rows.push_back({line});
  }
  if (!write_workbook_file(path, {{std::move(sheet)}})) {
    error = "the workbook could not be written";
    return false;
  }
  return true;
}

}  // namespace zentivo::financial
