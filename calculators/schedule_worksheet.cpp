/*
 * Writes a schedule table or plain report lines to a workbook file while a lock file beside it is
 * held. Both save functions first call lockWorkbook, which fails at once if the parent folder is
 * missing and otherwise waits up to lockWait for the ".lock" file. The lock is held in a local
 * until the function returns, so it spans the whole write. Failures come back through the error
 * string with trailing newlines stripped.
 */
#include "calculators/schedule_worksheet.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "worksheet/workbook_io.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_messages.h"
#include "settings/file_lock.h"

namespace zentivo::calculators {
namespace {

// The lock, or nothing with the error set. A missing folder is not made for the lock file.
std::optional<settings::FileLock> lockWorkbook(const std::string& path, std::chrono::milliseconds wait,
                                               std::string& error) {
  // A bare file name has an empty parent, which means the current folder and is not checked.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A failing check counts as a missing folder; its error code is not used.
  std::error_code not_checked;
  if (!folder.empty() && !std::filesystem::is_directory(folder, not_checked)) {
    error = worksheet::worksheet_messages::writing_failed_because("the folder " + folder.string() + " does not exist");
    return std::nullopt;
  }
  std::string reason;
  bool busy = false;
  auto lock = settings::FileLock::acquire(workbookLockPath(path), wait, &reason, &busy);
  // busy tells contention with another run apart from other failures, which keep the lock's own
  // reason.
  if (!lock) error = worksheet::worksheet_messages::writing_failed_because(busy ? path + " is locked by another run" : reason);
  return lock;
}

std::string withoutLineEnd(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

std::string workbookLockPath(const std::string& path) { return path + ".lock"; }

bool saveScheduleWorksheet(const std::string& path, const WorksheetTable& table, std::string& error,
                           std::chrono::milliseconds lockWait) {
  const auto lock = lockWorkbook(path, lockWait, error);
  if (!lock) {
    error = withoutLineEnd(error);
    return false;
  }
  worksheet::CWorksheetFile file(path, table.sheetName, true);
  file.BeginTransaction();
  file.AddHeaders(table.headers, false);
  // Every row is added before the single Commit, so a failure writes none of them.
  for (const auto& row : table.rows) file.AddRow(row, 0, false);
  if (!file.Commit()) {
    error = withoutLineEnd(file.LastError());
    return false;
  }
  return true;
}

bool saveReportWorkbook(const std::string& path, const std::vector<std::string>& lines, std::string& error,
                        std::chrono::milliseconds lockWait) {
  const auto lock = lockWorkbook(path, lockWait, error);
  if (!lock) {
    error = withoutLineEnd(error);
    return false;
  }
  worksheet::SheetTable sheet{"Report", {}};
  for (const auto& line : lines) {
    // An empty line becomes an empty row, keeping the report's blank lines in place.
    if (line.empty()) sheet.rows.emplace_back();
    else sheet.rows.push_back({line});
  }
  std::string reason;
  if (!worksheet::write_workbook_file(path, {{std::move(sheet)}}, &reason)) {
    // Falls back to a fixed message when the writer gives no reason.
    error = reason.empty() ? "the workbook could not be written" : reason;
    return false;
  }
  return true;
}

}  // namespace zentivo::calculators
