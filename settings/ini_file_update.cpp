/*
 * Changes an ini file as one step between processes. It takes the lock file beside the file, reads
 * the file under that lock, lets the caller edit it and writes it back atomically; the lock is
 * released when the function returns.
 */
#include "settings/ini_file_update.h"

#include "settings/atomic_file.h"
#include "settings/file_lock.h"

namespace zentivo::settings {

std::filesystem::path iniLockPath(const std::filesystem::path& file) {
  std::filesystem::path lock = file;
  lock += ".lock";
  return lock;
}

std::optional<std::string> updateIniFile(const std::filesystem::path& file,
                                         const std::function<bool(IniFile&)>& change,
                                         std::chrono::milliseconds wait) {
  std::string lockError;
  bool busy = false;
  // removeFileOnRelease is not called, so the lock file stays in place after release.
  const auto lock = FileLock::acquire(iniLockPath(file), wait, &lockError, &busy);
  if (!lock) {
    // A lock file that could not be opened or locked, rather than one held elsewhere, reports its
    // own error.
    if (!busy) return lockError;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
    // Seconds are truncated: a wait of 1500 ms reads "waited 1 s".
    return file.string() + " is locked by another run (waited " + std::to_string(seconds) + " s)";
  }
  IniFileRead read = readIniFile(file);
  if (read.unread) return read.unread;
  // A change that returns false writes nothing and still counts as success.
  if (!change(read.ini)) return std::nullopt;
  const std::string text = read.ini.text();
  if (text.size() > kMostIniFileBytes) return file.string() + " would be larger than 1 MiB and was not written";
  std::string writeError;
  if (!writeFileAtomically(file, text, &writeError)) return writeError;
  return std::nullopt;
}

}  // namespace zentivo::settings
