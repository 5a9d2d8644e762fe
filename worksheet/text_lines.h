#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zentivo::worksheet {

// The lines of a text file without their "\r\n" or "\n" ends; nothing when it cannot be read.
std::optional<std::vector<std::string>> read_text_lines(const std::string& path);

// Creates or truncates the file and writes each line followed by "\r\n"; false on any failure.
bool write_text_lines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zentivo::worksheet
