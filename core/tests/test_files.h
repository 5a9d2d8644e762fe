#pragma once
// Files for the tape tests: a fresh folder under the test's ZENTIVO_HOME, and a file's
// bytes as they lie on disk.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zentivo::core::test_files {

inline std::filesystem::path freshFolder(const std::string& group, const std::string& name) {
  const char* home = std::getenv("ZENTIVO_HOME");
  const std::filesystem::path folder =
      std::filesystem::path(home != nullptr ? home : std::filesystem::temp_directory_path().string()) / group / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace zentivo::core::test_files
