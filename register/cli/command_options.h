#pragma once
// Options ("--name value") and the remaining words of a command line.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "register/cli/commands.h"

namespace tolvarin::cli {

struct CommandLine {
  std::map<std::string, std::string> options;  // by name, without the leading "--"
  std::vector<std::string> words;
};

// Every option must be one of allowed and have a value; otherwise the error text.
struct ParsedCommandLine {
  std::optional<CommandLine> commandLine;
  std::string error;
};
ParsedCommandLine parseCommandLine(const Arguments& args, const std::set<std::string>& allowed);

// --settings FILE, else initialSetting.dat in the suite directory.
std::filesystem::path settingsPath(const CommandLine& commandLine);

// Why the settings file cannot be used: a folder, or a file given with --settings that
// is not empty and not of a register file's size (3556 or 3557 bytes). A missing file is fine.
std::optional<std::string> unusableSettingsFile(const CommandLine& commandLine);

}  // namespace tolvarin::cli
