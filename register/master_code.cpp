#include "register/master_code.h"

#include "settings/ini_file.h"
#include "settings/suite_directory.h"

namespace tolvarin {

std::int32_t readMasterCode(const std::filesystem::path& iniPath) {
  return zentivo::settings::IniFile::load(iniPath).getInt("Settings", "MasterCode", kDefaultMasterCode);
}

std::int32_t masterCode() { return readMasterCode(zentivo::settings::suiteFile(kRegisterIniName)); }

}  // namespace tolvarin
