#pragma once
// The master code that opens the settings besides the manager password. It is a
// per-user setting: [Settings] MasterCode in tolvarin.ini in the suite directory.
#include <cstdint>
#include <filesystem>

namespace tolvarin {

inline constexpr std::int32_t kDefaultMasterCode = 5807;
inline constexpr const char* kRegisterIniName = "tolvarin.ini";

// The code from the INI file at path; kDefaultMasterCode when the file or key is missing.
std::int32_t readMasterCode(const std::filesystem::path& iniPath);

// readMasterCode of tolvarin.ini in the suite directory.
std::int32_t masterCode();

}  // namespace tolvarin
