#pragma once
// The commands users type (zentivo, tolvarin) run their headless commands themselves and
// hand the window over to a program of its own, which alone loads the window's libraries.
#include <filesystem>
#include <optional>
#include <string>

namespace zentivo::front {

// The window program `name` for a command at `command`: in the window programs' folder
// beside the commands' folder (bin/zentivo -> lib/zentivo/zentivo-window).
std::filesystem::path windowProgramPath(const std::filesystem::path& command, const std::string& name);

// The running command's own path.
std::filesystem::path runningCommand();

// Replaces this process by the window program with the same arguments and environment.
// Returns only when it cannot be run: nothing when the build has no such program, else
// the program's path and the system's reason.
std::optional<std::string> execWindowProgram(const std::string& name, char** argv);

}  // namespace zentivo::front
