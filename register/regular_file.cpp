/*
 * Adapts the settings library's regular-file read into this program's RegularFileRead, and builds
 * the open and write messages from the system's error text.
 */
#include "register/regular_file.h"

#include <cstring>

#include "settings/regular_file.h"

namespace tolvarin {

std::string couldNotOpenMessage(const std::filesystem::path& path, int errorNumber) {
  // strerror gives the system's wording for the error number, such as the one left by a failed
  // open.
  return "Couldn't open file: " + path.string() + ": " + std::strerror(errorNumber);
}

std::string couldNotWriteMessage(const std::filesystem::path& path, int errorNumber) {
  return "Couldn't write file: " + path.string() + ": " + std::strerror(errorNumber);
}

std::optional<std::string> notARegularFile(const std::filesystem::path& path) {
  return zentivo::settings::notRegularFileProblem(path);
}

RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t mostBytes) {
  using zentivo::settings::FileReadStatus;
  auto file = zentivo::settings::readRegularFileStart(path, mostBytes);
  RegularFileRead read;
  switch (file.status) {
    case FileReadStatus::Read:
    case FileReadStatus::TooLarge:  // never given for a start read
      read.bytes = std::move(file.bytes);
      break;
    case FileReadStatus::Missing:
      read.missing = true;
      break;
    case FileReadStatus::NotRegular:
      // Falls back to the documented wording when the second look at the path yields no message.
      read.error = zentivo::settings::notRegularFileProblem(path).value_or(path.string() + " is not a regular file");
      break;
    case FileReadStatus::Failed:
      read.error = couldNotOpenMessage(path, file.errorNumber);
      break;
  }
  return read;
}

}  // namespace tolvarin
