#include "apps/cli/commands.h"

#include <ostream>

namespace zentivo::cli {

int runCalcCommand(const Arguments&, std::ostream&, std::ostream& err) {
  err << "zentivo: the calc command is not available yet\n";
  return kUsageError;
}

}  // namespace zentivo::cli
