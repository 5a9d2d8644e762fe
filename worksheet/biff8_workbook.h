#pragma once

#include <string>

#include "worksheet/workbook.h"

namespace zentivo::worksheet {

// The "Workbook" stream of an Excel 97-2003 file (BIFF8) holding the sheets' values.
// The caller keeps the sheets within the format: at most 65536 rows and 256 columns,
// valid and distinct sheet names, at least one sheet.
std::string build_biff8_workbook_stream(const Workbook& workbook);

}  // namespace zentivo::worksheet
