#pragma once
// The one per-user folder that holds every settings and state file of the suite.
#include <filesystem>
#include <string_view>

namespace zentivo::settings {

// $ZENTIVO_HOME when set, else $XDG_CONFIG_HOME/zentivo, else ~/.config/zentivo.
// The folder is not created here; writers create it on their first write.
std::filesystem::path suiteDirectory();

// suiteDirectory() / name.
std::filesystem::path suiteFile(std::string_view name);

// Creates the suite directory when missing; false when that fails.
bool ensureSuiteDirectory();

}  // namespace zentivo::settings
