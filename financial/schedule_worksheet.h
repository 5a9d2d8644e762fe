#pragma once
// Saving a schedule as a sheet of a workbook, the way every calculator does:
// backup on, header row, one row per line, then one commit.
#include <string>

#include "financial/calculator.h"

namespace zentivo::financial {

// True when the workbook was written; otherwise the writer's last error.
bool saveScheduleWorksheet(const std::string& path, const WorksheetTable& table, std::string& error);

}  // namespace zentivo::financial
