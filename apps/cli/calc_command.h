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

// True when the arguments ask for a report saved as PDF, which only the window's
// libraries can write; the usage errors and the help are not.
bool savesAsPdf(const Arguments& args);

}  // namespace zentivo::cli
