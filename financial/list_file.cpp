/*
 * Loads a list file into memory with a cap of kMaxListFileBytes. It returns either the text with
 * an empty message, or empty text with a reason. The file checks run in order: open, fstat, then
 * file type, then size, so a folder or pipe is refused before any read. The Descriptor wrapper
 * closes the handle on every return path. readListStream applies the same cap to an already open
 * stream.
 */
#include "financial/list_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>

namespace zentivo::financial {
namespace {

// The first member is the text and the second is the reason. A problem always has empty text.
ListFileRead problem(std::string text) { return {"", std::move(text)}; }

ListFileRead tooLarge() { return problem("it is larger than 1 MiB (" + std::to_string(kMaxListFileBytes) + " bytes)"); }

std::string notRegular(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a pipe, not a regular file";
  return "it is not a regular file";
}

// This owns one descriptor. Copying is deleted so that two owners never close the same descriptor.
// A negative value, as returned by a failed open, is never closed.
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

ListFileRead readListFile(const std::filesystem::path& path) {
  // Without O_NONBLOCK opening a pipe waits for a writer.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return problem(std::strerror(errno));
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return problem(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return problem(notRegular(status.st_mode));
  // A file whose size is already over the cap is refused here, before the buffer is allocated.
  if (static_cast<unsigned long long>(status.st_size) > kMaxListFileBytes) return tooLarge();

  // The size may grow while reading: one byte past the cap says so.
  std::string text(kMaxListFileBytes + 1, '\0');
  std::size_t filled = 0;
  // Reads until the buffer is full or EOF is reached. A read interrupted by a signal (EINTR) is
  // simply retried, and any other error is reported through strerror.
  while (filled < text.size()) {
    const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return problem(std::strerror(errno));
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  // Reaching cap+1 bytes means the file grew past the cap after fstat.
  if (filled > kMaxListFileBytes) return tooLarge();
  text.resize(filled);
  return {std::move(text), ""};
}

ListFileRead readListStream(std::istream& in) {
  std::string text(kMaxListFileBytes + 1, '\0');
  // A short stream sets the eof and fail flags. Only bad() counts as a read error, and gcount
  // gives the bytes actually read, up to cap+1.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  const auto filled = static_cast<std::size_t>(in.gcount());
  if (in.bad()) return problem("it cannot be read");
  if (filled > kMaxListFileBytes) return tooLarge();
  text.resize(filled);
  return {std::move(text), ""};
}

}  // namespace zentivo::financial
