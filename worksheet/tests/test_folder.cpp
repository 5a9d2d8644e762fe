/*
 * Gives each test an emptied folder of its own, under ZENTIVO_HOME or, when that is unset or
 * empty, under the system temporary folder. It also reads and writes whole files as raw bytes.
 */
#include "worksheet/tests/test_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zentivo::worksheet::testing {

std::filesystem::path fresh_test_folder(std::string_view name) {
  const char* home = std::getenv("ZENTIVO_HOME");
  const std::filesystem::path base = (home != nullptr && *home != '\0')
                                         ? std::filesystem::path(home)
                                         : std::filesystem::temp_directory_path() / "zentivo_worksheet_tests";
  const std::filesystem::path folder = base / "worksheet" / std::string(name);
  // Removing first clears what an earlier run left behind; both calls throw on filesystem errors.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::string read_file_bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void write_file_bytes(const std::filesystem::path& path, std::string_view bytes) {
  // trunc replaces any earlier content rather than appending to it.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
}

}  // namespace zentivo::worksheet::testing
