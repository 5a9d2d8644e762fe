#pragma once
// `zentivo calc`: the financial calculators from the command line.
#include <iosfwd>

#include "apps/cli/commands.h"
#include "calculators/report_save.h"

namespace zentivo::cli {

// As runCalcCommand, with the window layer's PDF writer for `--save FILE.pdf`.
int runCalcCommand(const Arguments& args, std::ostream& out, std::ostream& err,
                   const calculators::PdfWriter& pdfWriter);

// As above, reading a list field's "@-" from `in`.
int runCalcCommand(const Arguments& args, std::istream& in, std::ostream& out, std::ostream& err,
                   const calculators::PdfWriter& pdfWriter);

}  // namespace zentivo::cli
