#pragma once
// The master code that opens the settings besides the manager password. It is a
// per-user setting: [Settings] MasterCode in tolvarin.ini in the suite directory.
#include <cstdint>
#include <filesystem>
#include <string>

#include "register/register_ini.h"

namespace tolvarin {

inline constexpr std::int32_t kDefaultMasterCode = 5807;
// What the code is when tolvarin.ini cannot be read: no password (1000..9999) matches it.
inline constexpr std::int32_t kNoMasterCode = 0;

// The code from the INI file at path; kDefaultMasterCode when the file or key is missing.
// When the file is there but cannot be read (not a regular file, no rights), the code is
// kNoMasterCode and *problem says why.
std::int32_t readMasterCode(const std::filesystem::path& iniPath, std::string* problem = nullptr);

// readMasterCode of tolvarin.ini in the suite directory.
std::int32_t masterCode(std::string* problem = nullptr);

}  // namespace tolvarin
