#pragma once
// The lock a run holds on a register settings file from its first read to its last write
// (a `tolvarin keys` or `tolvarin settings set` run, or the register window from start to
// exit), so two runs never interleave their read-modify-write.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "settings/file_lock.h"

namespace tolvarin {

// How long a second run waits for the lock before it gives up.
inline constexpr std::chrono::milliseconds kRegisterLockWait{10000};

// "<file>.lock", beside the file.
std::filesystem::path registerLockPath(const std::filesystem::path& settingsFile);

// "<file> is in use by another tolvarin (waited 10 s); try again when it has finished".
std::string registerInUseMessage(const std::filesystem::path& settingsFile, std::chrono::milliseconds wait);

// The held lock, or nothing with *error set to the message to show. The lock file is
// removed again when the lock is released, if this run created it.
std::optional<zentivo::settings::FileLock> lockRegisterFile(const std::filesystem::path& settingsFile,
                                                           std::chrono::milliseconds wait = kRegisterLockWait,
                                                           std::string* error = nullptr);

}  // namespace tolvarin
