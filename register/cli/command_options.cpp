/*
 * Splits arguments into "--name value" options and plain words, then resolves and vets the
 * register settings file from those options. settingsPath and unusableSettingsFile only read a
 * parsed CommandLine, so every command resolves the same file.
 */
#include "register/cli/command_options.h"

#include "register/settings_file.h"
#include "settings/suite_directory.h"

namespace tolvarin::cli {

// Each "--" argument takes the next argument as its value, even one that starts with "--"; a
// repeated option keeps its last value, so {"--settings","a","--settings","b"} gives settings=b.
ParsedCommandLine parseCommandLine(const Arguments& args, const std::set<std::string>& allowed) {
  CommandLine commandLine;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      commandLine.words.push_back(arg);
      continue;
    }
    const std::string name = arg.substr(2);
    if (!allowed.contains(name)) return {std::nullopt, "unknown option " + arg};
    if (i + 1 >= args.size()) return {std::nullopt, "option " + arg + " needs a value"};
    commandLine.options[name] = args[++i];
  }
  return {commandLine, {}};
}

std::filesystem::path settingsPath(const CommandLine& commandLine) {
  if (const auto found = commandLine.options.find("settings"); found != commandLine.options.end()) {
    return found->second;
  }
  return zentivo::settings::suiteFile(kSettingsFileName);
}

std::optional<std::string> unusableSettingsFile(const CommandLine& commandLine) {
  const std::filesystem::path path = settingsPath(commandLine);
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) return path.string() + " is a folder, not a register settings file";
  // A folder is refused even at the default path; the later checks apply only to an existing file
  // named by --settings, and an empty file passes them.
  if (!commandLine.options.contains("settings") || !std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_regular_file(status)) return path.string() + " is not a regular file";
  const auto size = std::filesystem::file_size(path, error);
  if (error) return path.string() + ": " + error.message();
  if (size != 0 && size != kSettingsBlockSize + kTotalsBlockSize && size != kSettingsFileSize) {
    return path.string() + " is not a register settings file (" + std::to_string(size) +
           " bytes; one has 3556 or 3557)";
  }
  return std::nullopt;
}

}  // namespace tolvarin::cli
