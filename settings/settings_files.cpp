#include "settings/settings_files.h"

#include "settings/ini_file.h"
#include "settings/suite_directory.h"

namespace zentivo::settings {

std::filesystem::path profilePath() { return suiteFile(kProfileFileName); }
std::filesystem::path calculatorSettingPath() { return suiteFile(kCalculatorSettingFileName); }
std::filesystem::path stateFilePath() { return suiteFile(kStateFileName); }

std::vector<std::string> settingsFileProblems() {
  std::vector<std::string> problems;
  for (const auto& path : {profilePath(), calculatorSettingPath()}) {
    if (auto problem = iniFileSizeProblem(path)) problems.push_back(std::move(*problem));
  }
  return problems;
}

}  // namespace zentivo::settings
