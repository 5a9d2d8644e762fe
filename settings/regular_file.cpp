/*
 * One routine, readRegular, serves two entry points: readRegularFile refuses a file over the cap,
 * readRegularFileStart cuts it. The file is opened non-blocking and checked with fstat before any
 * byte is read, then read in 64 KiB chunks. OpenFile closes the descriptor on every return path.
 */
#include "settings/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zentivo::settings {
namespace {

// Copying is deleted so one descriptor is closed exactly once; a failed open (-1) is never closed.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

FileRead failed(int errorNumber) { return {FileReadStatus::Failed, {}, errorNumber}; }

enum class Beyond { Refuse, Cut };

FileRead readRegular(const std::filesystem::path& path, std::uintmax_t mostBytes, Beyond beyond) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.fd() < 0) {
    // A missing file or a path component that is not a folder gives the default FileRead, whose
    // status is Missing.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return failed(errno);
  }
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0) return failed(errno);
  if (!S_ISREG(status.st_mode)) return {FileReadStatus::NotRegular, {}, 0};
  const bool refuse = beyond == Beyond::Refuse;
  // Refusing here avoids reading a large file at all; the loop below still catches growth after
  // fstat.
  if (refuse && static_cast<std::uintmax_t>(status.st_size) > mostBytes) return {FileReadStatus::TooLarge, {}, 0};

  // Reads one byte past the cap, so a file that grows while it is read is caught too.
  FileRead read{FileReadStatus::Read, {}, 0};
  char chunk[64 * 1024];
  // Refuse reads up to mostBytes + 1 bytes, Cut up to mostBytes; each request asks for at most
  // mostBytes + 1 minus what is held.
  while (read.bytes.size() < mostBytes + (refuse ? 1 : 0)) {
    const std::uintmax_t wanted = std::min<std::uintmax_t>(sizeof chunk, mostBytes + 1 - read.bytes.size());
    const ssize_t got = ::read(file.fd(), chunk, static_cast<std::size_t>(wanted));
    if (got < 0) {
      // An interrupted read is retried, not reported.
      if (errno == EINTR) continue;
      return failed(errno);
    }
    if (got == 0) break;
    read.bytes.append(chunk, static_cast<std::size_t>(got));
  }
  // Example with a cap of 100 and a 101-byte file: Refuse returns TooLarge with no bytes, Cut
  // keeps the first 100.
  if (read.bytes.size() > mostBytes) {
    if (refuse) return {FileReadStatus::TooLarge, {}, 0};
    read.bytes.resize(static_cast<std::size_t>(mostBytes));
  }
  return read;
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::uintmax_t mostBytes) {
  return readRegular(path, mostBytes, Beyond::Refuse);
}

FileRead readRegularFileStart(const std::filesystem::path& path, std::uintmax_t mostBytes) {
  return readRegular(path, mostBytes, Beyond::Cut);
}

std::optional<std::string> notRegularFileProblem(const std::filesystem::path& path) {
  struct stat status {};
  // A failed stat, including a missing file, gives nothing; only an existing object that is not a
  // regular file gives the message.
  if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
  return path.string() + " is not a regular file";
}

}  // namespace zentivo::settings
