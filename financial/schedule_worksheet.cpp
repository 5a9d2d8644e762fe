#include "financial/schedule_worksheet.h"

#include "financial/worksheet/worksheet_file.h"

namespace zentivo::financial {

bool saveScheduleWorksheet(const std::string& path, const WorksheetTable& table, std::string& error) {
  CWorksheetFile file(path, table.sheetName, true);
  file.BeginTransaction();
  file.AddHeaders(table.headers, false);
  for (const auto& row : table.rows) file.AddRow(row, 0, false);
  if (!file.Commit()) {
    error = file.LastError();
    return false;
  }
  return true;
}

}  // namespace zentivo::financial
