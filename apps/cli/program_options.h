#pragma once
// The program-wide options of zentivo: --help (the usage of every command) and
// --version, and each command's own --help.
#include <iosfwd>
#include <optional>
#include <string_view>

#include "apps/cli/commands.h"

namespace zentivo::cli {

// The usage lines of each command, each line ending in "\n".
std::string_view keysUsage();
std::string_view evalUsage();
std::string_view calcUsage();
std::string_view formulaUsage();
std::string_view speakUsage();

// True when a command's arguments ask for its usage.
bool asksForHelp(const Arguments& args);

// Handles `zentivo --help` and `zentivo --version` (args: everything after the program
// name); none when the arguments are something else.
std::optional<int> runProgramOption(const Arguments& args, std::string_view version, std::ostream& out);

}  // namespace zentivo::cli
