#include "register/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tolvarin {
namespace {

std::string notRegularMessage(const std::filesystem::path& path) { return path.string() + " is not a regular file"; }

// Closes the descriptor however the read ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string couldNotOpenMessage(const std::filesystem::path& path, int errorNumber) {
  return "Couldn't open file: " + path.string() + ": " + std::strerror(errorNumber);
}

std::string couldNotWriteMessage(const std::filesystem::path& path, int errorNumber) {
  return "Couldn't write file: " + path.string() + ": " + std::strerror(errorNumber);
}

std::optional<std::string> notARegularFile(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
  return notRegularMessage(path);
}

RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t mostBytes) {
  RegularFileRead read;
  // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    if (errno == ENOENT) {
      read.missing = true;
    } else {
      read.error = couldNotOpenMessage(path, errno);
    }
    return read;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    read.error = couldNotOpenMessage(path, errno);
    return read;
  }
  if (!S_ISREG(status.st_mode)) {
    read.error = notRegularMessage(path);
    return read;
  }
  read.bytes.resize(mostBytes);
  std::size_t filled = 0;
  while (filled < mostBytes) {
    const ssize_t got = ::read(file.get(), read.bytes.data() + filled, mostBytes - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      read.error = couldNotOpenMessage(path, errno);
      read.bytes.clear();
      return read;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  read.bytes.resize(filled);
  return read;
}

}  // namespace tolvarin
