/*
 * Whole-file text line reading and writing for the text-mode table. Reading splits on "\n" and
 * drops a "\r" just before it. Writing always ends every line with "\r\n", so a file read and then
 * written comes back with "\r\n" endings throughout.
 */
#include "worksheet/text_lines.h"

#include <fstream>
#include <iterator>

namespace zentivo::worksheet {

std::optional<std::vector<std::string>> read_text_lines(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // The file is read in binary so that every "\r" reaches the splitter unchanged.
  const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return std::nullopt;

  std::vector<std::string> lines;
  std::size_t start = 0;
  // An empty file gives no lines. A final "\n" adds no empty last line, so "a\n" gives {"a"} while
  // "a\n\n" gives {"a", ""}.
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    const std::size_t next = end == std::string::npos ? content.size() : end + 1;
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    // Only one "\r" at the very end of a line is dropped; a "\r" elsewhere in the line stays.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = next;
  }
  return lines;
}

bool write_text_lines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  for (const std::string& line : lines) file << line << "\r\n";
  // Closing flushes the buffered lines, so a failure while writing them shows up in fail().
  file.close();
  return !file.fail();
}

}  // namespace zentivo::worksheet
