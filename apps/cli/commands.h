#pragma once
// The headless commands of zentivo: `zentivo keys|eval|calc|formula|speak ...`.
// Each takes the arguments after the command word and returns the exit status.
#include <iosfwd>
#include <string>
#include <vector>

namespace zentivo::cli {

using Arguments = std::vector<std::string>;

int runKeysCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int runEvalCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int runCalcCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int runFormulaCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int runSpeakCommand(const Arguments& args, std::ostream& out, std::ostream& err);

// Exit status for a bad command line.
inline constexpr int kUsageError = 2;

}  // namespace zentivo::cli
