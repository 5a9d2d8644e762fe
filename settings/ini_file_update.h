#pragma once
// A change to an ini file that several runs share (CalculatorSetting.ini: the window, and
// any number of `zentivo formula` runs): made under the file's lock, on the file as it is
// at that moment, so no run's change is lost to another's.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "settings/ini_file.h"

namespace zentivo::settings {

// How long a change waits for another run to finish with the file.
inline constexpr std::chrono::milliseconds kIniLockWait{10000};

// "<file>.lock", beside the file.
std::filesystem::path iniLockPath(const std::filesystem::path& file);

// Takes the lock, reads the file, gives it to `change` and, when change returns true,
// writes it back atomically before the lock goes. Nothing is written when the file exists
// but was not read (not a regular file, over kMostIniFileBytes, a read error) or when the
// changed file would be over kMostIniFileBytes. Returns why it failed, one line such as
// "<file> is locked by another run (waited 10 s)"; nothing when it succeeded or change
// declined.
std::optional<std::string> updateIniFile(const std::filesystem::path& file,
                                         const std::function<bool(IniFile&)>& change,
                                         std::chrono::milliseconds wait = kIniLockWait);

}  // namespace zentivo::settings
