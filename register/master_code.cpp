/*
 * Reads the master code from an INI file: an unreadable file gives kNoMasterCode, and a missing
 * key gives the default.
 */
#include "register/master_code.h"

namespace tolvarin {

std::int32_t readMasterCode(const std::filesystem::path& iniPath, std::string* problem) {
  const auto ini = readRegisterIni(iniPath, problem);
  if (!ini) return kNoMasterCode;
  return ini->getInt("Settings", "MasterCode", kDefaultMasterCode);
}

std::int32_t masterCode(std::string* problem) { return readMasterCode(registerIniPath(), problem); }

}  // namespace tolvarin
