#include "settings/settings_files.h"

#include "settings/suite_directory.h"

namespace zentivo::settings {

std::filesystem::path profilePath() { return suiteFile(kProfileFileName); }
std::filesystem::path calculatorSettingPath() { return suiteFile(kCalculatorSettingFileName); }
std::filesystem::path stateFilePath() { return suiteFile(kStateFileName); }

}  // namespace zentivo::settings
