#pragma once
// Saving a schedule as a sheet of a workbook, the way every calculator does:
// backup on, header row, one row per line, then one commit. The workbook is locked
// from its read to its replacement, so parallel saves of other sheets all stay.
#include <chrono>
#include <string>
#include <vector>

#include "calculators/calculator.h"

namespace zentivo::calculators {

// How long a save waits for another run's save of the same workbook.
inline constexpr std::chrono::milliseconds kWorkbookLockWait{10000};

// "book.xls.lock": the lock file beside the workbook.
std::string workbookLockPath(const std::string& path);

// True when the workbook was written; otherwise the writer's last error, which says
// why ("Error writing file: book.xls is locked by another run").
bool saveScheduleWorksheet(const std::string& path, const WorksheetTable& table, std::string& error,
                           std::chrono::milliseconds lockWait = kWorkbookLockWait);

// A report with no worksheet of its own, saved as a workbook of one sheet "Report"
// with one line per row; an existing file is replaced whole, once the new one is
// complete.
bool saveReportWorkbook(const std::string& path, const std::vector<std::string>& lines, std::string& error,
                        std::chrono::milliseconds lockWait = kWorkbookLockWait);

}  // namespace zentivo::calculators
