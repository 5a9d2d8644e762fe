/*
 * Replaces a file through a temporary sibling. replace resolves symbolic links, creates the
 * folder, and refuses anything but a regular file. It then writes the producer's content into a
 * new temporary file, copies the old permissions, syncs, closes, and renames over the target, and
 * last syncs the folder. Each failure after the temporary file exists removes that file and
 * returns a message with an error number, which writeFileAtomicallyFrom copies to the caller's
 * optional outputs. writeFileAtomically wraps one byte string as a producer that writes it in a
 * single call.
 */
#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

namespace zentivo::settings {
namespace {

struct Failure {
  std::string what;
  int errorNumber = 0;
};

Failure failure(std::string_view step, const std::filesystem::path& path, int errorNumber) {
  // The message reads "<step> <path>: <system text>", for example "Cannot write /tmp/a: No such
  // file or directory".
  return {std::string(step) + " " + path.string() + ": " + std::strerror(errorNumber), errorNumber};
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may accept fewer bytes than asked; the loop continues after them and retries when a
    // signal interrupts the call.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      // Any other error returns false and leaves errno for the caller to read.
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A name no other writer in this or another process picks: hidden, beside the target.
std::filesystem::path temporaryName(const std::filesystem::path& path) {
  // The counter keeps names apart within one process, across threads too, and the process id keeps
  // them apart between processes.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path name = path.parent_path();
  name /= "." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
          std::to_string(counter.fetch_add(1)) + ".tmp";
  return name;
}

// Opens a fresh temporary file; -1 with errno set when none can be created.
int openTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = temporaryName(path);
    // O_EXCL makes open fail with EEXIST on an existing name, so a leftover file is never reused;
    // the next counter value is tried instead.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Any error other than EEXIST ends the loop at once, returning -1 with open's errno. After 100
    // collisions, errno is still EEXIST.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void syncFolder(const std::filesystem::path& folder) {
  // An empty folder means the current directory, which matches a path that has no folder part.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::optional<Failure> replace(const std::filesystem::path& named, const ContentWriter& produce) {
  int linkError = 0;
  // The write lands on the final target of the link chain, so the rename replaces that file and
  // leaves the links in place.
  const auto target = linkTarget(named, &linkError);
  if (!target) return failure("Cannot write", named, linkError);
  const std::filesystem::path& path = *target;
  const std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) {
    std::error_code ignored;
    // The error is ignored here; a folder that cannot be made shows up when the temporary file
    // cannot be created.
    std::filesystem::create_directories(folder, ignored);
  }
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return failure("Cannot write", path, EISDIR);
  // A FIFO, socket or device under the name is not ours to replace.
  if (exists && !S_ISREG(existing.st_mode)) return Failure{path.string() + " is not a regular file", EINVAL};

  std::filesystem::path temporary;
  const int fd = openTemporary(path, temporary);
  if (fd < 0) return failure("Cannot create a file beside", path, errno);
  std::optional<Failure> failed;
  int writeError = 0;
  // writeError takes errno at the failing write, before close or unlink can change it.
  const bool produced = produce([fd, &writeError](std::string_view bytes) {
    if (writeAll(fd, bytes)) return true;
    writeError = errno;
    return false;
  });
  // A producer that gives up without a failed write leaves writeError at 0, which is reported as
  // EIO.
  if (!produced) failed = failure("Cannot write", path, writeError != 0 ? writeError : EIO);
  else if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) failed = failure("Cannot write", path, errno);
  else if (::fsync(fd) != 0) failed = failure("Cannot write", path, errno);
  // close runs on every path, so the descriptor is not leaked; its error counts only when nothing
  // failed earlier.
  if (::close(fd) != 0 && !failed) failed = failure("Cannot write", path, errno);
  if (!failed && ::rename(temporary.c_str(), path.c_str()) != 0) failed = failure("Cannot replace", path, errno);
  if (failed) {
    ::unlink(temporary.c_str());
    return failed;
  }
  syncFolder(folder);
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& path, int* errorNumber) {
  std::filesystem::path current = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat entry {};
    // When lstat fails, for example on a missing name, the walk stops there; this is how a
    // dangling link's target gets created.
    if (::lstat(current.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return current;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(current, error);
    if (error) {
      if (errorNumber) *errorNumber = error.value();
      return std::nullopt;
    }
    // A relative target counts from the link's folder; /a/link pointing to ../b gives /a/../b.
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  if (errorNumber) *errorNumber = ELOOP;
  return std::nullopt;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                         int* errorNumber) {
  return writeFileAtomicallyFrom(
      path, [bytes](const std::function<bool(std::string_view)>& write) { return write(bytes); }, error, errorNumber);
}

bool writeFileAtomicallyFrom(const std::filesystem::path& path, const ContentWriter& produce, std::string* error,
                             int* errorNumber) {
  const auto failed = replace(path, produce);
  if (!failed) return true;
  if (error) *error = failed->what;
  if (errorNumber) *errorNumber = failed->errorNumber;
  return false;
}

}  // namespace zentivo::settings
