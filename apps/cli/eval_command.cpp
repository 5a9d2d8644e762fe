#include "apps/cli/commands.h"

#include <ostream>

namespace zentivo::cli {

int runEvalCommand(const Arguments&, std::ostream&, std::ostream& err) {
  err << "zentivo: the eval command is not available yet\n";
  return kUsageError;
}

}  // namespace zentivo::cli
