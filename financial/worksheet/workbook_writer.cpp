/*
 * Builds the workbook's BIFF8 stream and stores it as a compound file at path, reporting failure
 * through error.
 */
#include "financial/worksheet/biff8_workbook.h"
#include "financial/worksheet/compound_file.h"
#include "financial/worksheet/workbook_io.h"

namespace zentivo::financial {

bool write_workbook_file(const std::string& path, const Workbook& workbook, std::string* error) {
  return write_compound_file(path, build_biff8_workbook_stream(workbook), error);
}

}  // namespace zentivo::financial
