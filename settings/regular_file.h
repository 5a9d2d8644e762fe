#pragma once
// Reading a file that must be a regular file. A FIFO, a folder or a device under a
// settings file's name is refused without blocking: the file is opened non-blocking and
// checked with fstat before the first read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zentivo::settings {

enum class FileReadStatus {
  Read,        // bytes holds the whole file
  Missing,     // no such file (a dangling link too)
  NotRegular,  // a FIFO, folder, socket or device
  TooLarge,    // more than the cap; nothing kept
  Failed,      // could not be opened or read; errorNumber says why
};

struct FileRead {
  FileReadStatus status = FileReadStatus::Missing;
  std::string bytes;
  int errorNumber = 0;
};

// Reads the whole file at `path` (links followed) when it is a regular file of at most
// `mostBytes` bytes.
FileRead readRegularFile(const std::filesystem::path& path, std::uintmax_t mostBytes);

// The first `mostBytes` bytes of a regular file, the rest left unread (never TooLarge).
FileRead readRegularFileStart(const std::filesystem::path& path, std::uintmax_t mostBytes);

// "<path> is not a regular file" when something other than a regular file exists under
// the name (links followed); nothing for a regular file or a missing one.
std::optional<std::string> notRegularFileProblem(const std::filesystem::path& path);

}  // namespace zentivo::settings
