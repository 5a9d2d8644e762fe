#include "register/register_file_lock.h"

namespace tolvarin {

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
  if (!lock && error) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
    *error = busy ? settingsFile.string() + " is in use by another tolvarin (waited " + std::to_string(seconds) +
                        " s); try again when it has finished"
                  : reason;
  }
  return lock;
}

}  // namespace tolvarin
