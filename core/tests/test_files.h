#pragma once
// Files for the tape tests: a fresh folder under the test's ZENTIVO_HOME, and a file's
// bytes as they lie on disk.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "testing/test_home.h"

namespace zentivo::core::test_files {

inline std::filesystem::path freshFolder(const std::string& group, const std::string& name) {
  const char* home = std::getenv("ZENTIVO_HOME");
  const std::filesystem::path folder =
      std::filesystem::path(home != nullptr ? home : std::filesystem::temp_directory_path().string()) / group / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

using test_support::readBytes;

}  // namespace zentivo::core::test_files
