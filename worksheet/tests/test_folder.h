#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zentivo::worksheet::testing {

// An empty folder of this test program (under ZENTIVO_HOME when CTest sets it).
std::filesystem::path fresh_test_folder(std::string_view name);

std::string read_file_bytes(const std::filesystem::path& path);
void write_file_bytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zentivo::worksheet::testing
