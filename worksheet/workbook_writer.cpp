/*
 * Builds the workbook's BIFF8 stream and hands it to the compound-file writer, which reports
 * failures through error.
 */
#include "worksheet/biff8_workbook.h"
#include "worksheet/compound_file.h"
#include "worksheet/workbook_io.h"

namespace zentivo::worksheet {

bool write_workbook_file(const std::string& path, const Workbook& workbook, std::string* error) {
  return write_compound_file(path, build_biff8_workbook_stream(workbook), error);
}

}  // namespace zentivo::worksheet
