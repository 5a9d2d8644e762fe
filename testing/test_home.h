#pragma once
// The test's own suite directory: $ZENTIVO_HOME as CTest sets it, created when missing,
// so a test binary run by hand neither crashes nor writes into the user's folders.
#include <cstdlib>
#include <filesystem>


namespace zentivo::test_support {

inline std::filesystem::path testHome() {
  const char* home = std::getenv("ZENTIVO_HOME");
  const std::filesystem::path dir =
      home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path() / "zentivo-test-home";
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace zentivo::test_support
