#include "register/cli/command_options.h"

#include "register/settings_file.h"
#include "settings/suite_directory.h"

namespace tolvarin::cli {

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

}  // namespace tolvarin::cli
