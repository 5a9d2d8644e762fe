/*
 * Places the three settings files in the suite directory and collects, for start-up, why any of
 * them cannot be used.
 */
#include "settings/settings_files.h"

#include "settings/ini_file.h"
#include "settings/regular_file.h"
#include "settings/suite_directory.h"

namespace zentivo::settings {

std::filesystem::path profilePath() { return suiteFile(kProfileFileName); }
std::filesystem::path calculatorSettingPath() { return suiteFile(kCalculatorSettingFileName); }
std::filesystem::path stateFilePath() { return suiteFile(kStateFileName); }

std::vector<std::string> settingsFileProblems() {
  std::vector<std::string> problems;
  for (const auto& path : {profilePath(), calculatorSettingPath()}) {
    std::string problem;
    // Loaded only for its problem text; the settings themselves are discarded. The state file is
    // checked only for being a non-regular file.
    IniFile::load(path, &problem);
    if (!problem.empty()) problems.push_back(std::move(problem));
  }
  if (const auto problem = notRegularFileProblem(stateFilePath()))
    problems.push_back(*problem + "; the calculators start empty and it is not written over.");
  return problems;
}

}  // namespace zentivo::settings
