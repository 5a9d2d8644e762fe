#pragma once

#include "worksheet/compound_file.h"

namespace zentivo::worksheet {

// Whether rewriting the workbook from its cell values loses nothing but formatting.
// Formulas, true/false and error cells, comments, links, drawings, charts, macro sheets
// and other embedded parts would be lost or changed, so such a workbook is not rewritten.
bool holds_only_cell_values(const CompoundFileContent& content);

}  // namespace zentivo::worksheet
