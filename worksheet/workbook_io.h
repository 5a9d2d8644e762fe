#pragma once

#include <optional>
#include <string>

#include "worksheet/workbook.h"

namespace zentivo::worksheet {

// Every sheet of an Excel workbook file with its cell values; nothing when the file
// is missing, is not a workbook or cannot be read.
std::optional<Workbook> read_workbook_file(const std::string& path);

// Writes the workbook as an Excel 97-2003 file, replacing the file only once the new
// one is complete. False when the file cannot be written; *error then says why.
bool write_workbook_file(const std::string& path, const Workbook& workbook, std::string* error = nullptr);

}  // namespace zentivo::worksheet
