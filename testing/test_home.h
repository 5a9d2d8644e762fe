#pragma once
// The test's own suite directory: $ZENTIVO_HOME as CTest sets it, created when missing,
// so a test binary run by hand neither crashes nor writes into the user's folders; and the
// bytes of a file a test wrote there.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zentivo::test_support {

inline std::filesystem::path testHome() {
  const char* home = std::getenv("ZENTIVO_HOME");
  const std::filesystem::path dir =
      home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path() / "zentivo-test-home";
  std::filesystem::create_directories(dir);
  return dir;
}

// The whole file, or nothing when it cannot be read.
inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace zentivo::test_support
