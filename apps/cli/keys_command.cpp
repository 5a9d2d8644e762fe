#include "apps/cli/commands.h"

#include <ostream>

namespace zentivo::cli {

int runKeysCommand(const Arguments&, std::ostream&, std::ostream& err) {
  err << "zentivo: the keys command is not available yet\n";
  return kUsageError;
}

}  // namespace zentivo::cli
