#pragma once
// An exclusive lock between processes, held on a small lock file beside the file it
// guards (not on the file itself, which atomic writes replace). The lock is released
// when the FileLock is destroyed or the process ends, however it ends.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace zentivo::settings {

class FileLock {
 public:
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Waits up to `wait` for the lock on `lockPath` (created with its folder when missing).
  // On failure returns nothing and sets *error to one line, and *busy to true when the
  // lock is held elsewhere (false when the lock file cannot be opened or locked).
  static std::optional<FileLock> acquire(const std::filesystem::path& lockPath, std::chrono::milliseconds wait,
                                         std::string* error = nullptr, bool* busy = nullptr);

  // When this lock created its lock file, the file is removed on release (before the
  // lock is let go, so a waiting run sees it gone and takes a fresh one).
  void removeFileOnRelease() { removeOnRelease_ = true; }

 private:
  FileLock(int fd, std::filesystem::path path, bool created) : fd_(fd), path_(std::move(path)), created_(created) {}
  void release();

  int fd_ = -1;
  std::filesystem::path path_;
  bool created_ = false;
  bool removeOnRelease_ = false;
};

}  // namespace zentivo::settings
