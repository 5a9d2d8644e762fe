#pragma once
// Runs `zentivo calc` in-process and keeps its status and both output streams.
#include <sstream>
#include <string>

#include "apps/cli/calc_command.h"

namespace zentivo::cli::test_support {

struct CalcResult {
  int status;
  std::string out;
  std::string err;
};

inline CalcResult calc(const Arguments& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCalcCommand(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace zentivo::cli::test_support
