#pragma once
// Reading a file that must be a regular one. A FIFO or a device in its place would block
// a plain open or read for ever (and with it every run waiting for the register lock),
// so the file is opened without waiting, checked with fstat, and only then read.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tolvarin {

struct RegularFileRead {
  std::string bytes;                 // at most the bytes asked for
  bool missing = false;              // no file there: not an error
  std::optional<std::string> error;  // why nothing was read
};

// Up to mostBytes of the file. Errors: "<path> is not a regular file", or
// couldNotOpenMessage with the system's reason.
RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t mostBytes);

// "<path> is not a regular file" when something other than a regular file is there;
// nothing for a regular or a missing file.
std::optional<std::string> notARegularFile(const std::filesystem::path& path);

// "Couldn't open file: <path>: <the system's reason>".
std::string couldNotOpenMessage(const std::filesystem::path& path, int errorNumber);
// "Couldn't write file: <path>: <the system's reason>".
std::string couldNotWriteMessage(const std::filesystem::path& path, int errorNumber);

}  // namespace tolvarin
