#pragma once
// Runs a `tolvarin keys|settings` command in this process and keeps what it said.
#include <ostream>
#include <sstream>
#include <string>

#include "register/cli/commands.h"

namespace tolvarin::cli {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

using Command = int (*)(const Arguments&, std::ostream&, std::ostream&);

inline CommandRun run(Command command, const Arguments& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace tolvarin::cli
