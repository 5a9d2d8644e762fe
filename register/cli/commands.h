#pragma once
// The headless commands of tolvarin: `tolvarin keys ...`, `tolvarin settings ...` and
// `tolvarin journal ...`.
// Each takes the arguments after the command word and returns the exit status.
#include <iosfwd>
#include <string>
#include <vector>

namespace tolvarin::cli {

using Arguments = std::vector<std::string>;

int runKeysCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int runSettingsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int runJournalCommand(const Arguments& args, std::ostream& out, std::ostream& err);

inline constexpr int kSuccess = 0;
// A refused password, or a settings file that could not be read or written.
inline constexpr int kRefused = 1;
// A bad command line: unknown command, option, token, name or value.
inline constexpr int kUsageError = 2;

}  // namespace tolvarin::cli
