#include "register/register_file_lock.h"

namespace tolvarin {

std::string registerInUseMessage(const std::filesystem::path& settingsFile, std::chrono::milliseconds wait) {
  // Tenths where the wait is not whole seconds, so the message never understates it.
  const auto tenths = (wait.count() + 50) / 100;
  const std::string seconds =
      std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : std::string());
  return settingsFile.string() + " is in use by another tolvarin (waited " + seconds +
         " s); try again when it has finished";
}

std::filesystem::path registerLockPath(const std::filesystem::path& settingsFile) {
  std::filesystem::path lock = settingsFile;
  lock += ".lock";
  return lock;
}

std::optional<zentivo::settings::FileLock> lockRegisterFile(const std::filesystem::path& settingsFile,
                                                           std::chrono::milliseconds wait, std::string* error) {
  std::string reason;
  bool busy = false;
  auto lock = zentivo::settings::FileLock::acquire(registerLockPath(settingsFile), wait, &reason, &busy);
  // A lock file left beside the register file after every run would only puzzle its owner.
  if (lock) lock->removeFileOnRelease();
  if (!lock && error) {
    *error = busy ? registerInUseMessage(settingsFile, wait) : reason;
  }
  return lock;
}

}  // namespace tolvarin
