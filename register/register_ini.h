#pragma once
// tolvarin.ini in the suite directory: the master code and the tape window's placement.
// It is read without ever blocking: a FIFO or a device in its place is refused.
#include <filesystem>
#include <optional>
#include <string>

#include "settings/ini_file.h"

namespace tolvarin {

inline constexpr const char* kRegisterIniName = "tolvarin.ini";

// tolvarin.ini in the suite directory.
std::filesystem::path registerIniPath();

// The file's keys; a missing file gives an empty one, and so does one over
// kMostIniFileBytes (with *problem set). Nothing, with *problem set, when the file is not
// a regular file or cannot be read: the caller must then not write it either.
std::optional<zentivo::settings::IniFile> readRegisterIni(const std::filesystem::path& path,
                                                          std::string* problem = nullptr);

}  // namespace tolvarin
