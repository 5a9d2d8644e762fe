/*
 * Takes an exclusive flock on a lock file, retrying without blocking until a deadline. After each
 * success it checks that the locked file is still the one the path names, because a holder that
 * created the file may unlink it when it lets go. FileLock owns the descriptor: moving it hands
 * the descriptor over, and release() closes it, which also drops the lock.
 */
#include "settings/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

namespace zentivo::settings {

namespace {

// Opens the lock file, creating it when missing; *created tells which happened.
int openLockFile(const std::filesystem::path& lockPath, bool* created) {
  // O_EXCL makes creating the file and knowing who created it one step, so only the run whose open
  // made the file may later remove it.
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  *created = fd >= 0;
  // Any other failure returns -1 and leaves errno for the caller's message.
  if (fd < 0 && errno == EEXIST) fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
  return fd;
}

// False when the locked file is no longer the one at lockPath: its holder removed it on
// release, and the lock must be taken on the new file.
bool stillNamed(int fd, const std::filesystem::path& lockPath) {
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0 || ::stat(lockPath.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      created_(other.created_),
      removeOnRelease_(other.removeOnRelease_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    // The lock held so far is let go before this object takes over the other's.
    release();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    created_ = other.created_;
    removeOnRelease_ = other.removeOnRelease_;
  }
  return *this;
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
  if (fd_ < 0) return;
  if (created_ && removeOnRelease_) ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& lockPath, std::chrono::milliseconds wait,
                                          std::string* error, bool* busy) {
  if (busy) *busy = false;
  if (lockPath.has_parent_path()) {
    std::error_code ignored;
    std::filesystem::create_directories(lockPath.parent_path(), ignored);
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  // The pause doubles after each busy try, up to 50 ms: 2, 4, 8, 16, 32, 50, 50 and so on.
  auto pause = std::chrono::milliseconds(2);
  for (;;) {
    bool created = false;
    const int fd = openLockFile(lockPath, &created);
    if (fd < 0) {
      if (error) *error = "Cannot open the lock file " + lockPath.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    // Wrapped at once, so every return below closes the descriptor through the destructor.
    FileLock lock(fd, lockPath, created);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        if (error) *error = "Cannot lock " + lockPath.string() + ": " + std::strerror(errno);
        return std::nullopt;
      }
      // The deadline is checked only after a failed try, so a wait of zero still tries once.
      if (std::chrono::steady_clock::now() >= deadline) {
        if (error) *error = "Another program holds " + lockPath.string();
        if (busy) *busy = true;
        return std::nullopt;
      }
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    // Otherwise the lock sits on an unlinked file; this object closes it at the end of the pass,
    // and the path is opened again.
    if (stillNamed(fd, lockPath)) return lock;
    lock.created_ = false;  // not ours to remove: it is gone or another run's
  }
}

}  // namespace zentivo::settings
