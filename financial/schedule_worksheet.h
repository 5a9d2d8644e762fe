#pragma once
// Saving a schedule as a sheet of a workbook, the way every calculator does:
// backup on, header row, one row per line, then one commit.
#include <string>
#include <vector>

#include "financial/calculator.h"

namespace zentivo::financial {

// True when the workbook was written; otherwise the writer's last error.
bool saveScheduleWorksheet(const std::string& path, const WorksheetTable& table, std::string& error);

// A report with no worksheet of its own, saved as a workbook of one sheet "Report"
// with one line per row; an existing file is replaced whole, once the new one is
// complete.
bool saveReportWorkbook(const std::string& path, const std::vector<std::string>& lines, std::string& error);

}  // namespace zentivo::financial
