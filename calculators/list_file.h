#pragma once
// A list field's values read from a file ("@FILE") or standard input ("@-"). Only
// a regular file is opened for reading, so a pipe or a device never blocks, and no
// more than the cap is read, so an endless source cannot exhaust memory.
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace zentivo::calculators {

// As the ini files: a list file larger than this is refused.
inline constexpr std::size_t kMaxListFileBytes = 1024 * 1024;

struct ListFileRead {
  std::string text;     // the bytes read, when there is no problem
  std::string problem;  // why nothing was read: "is a folder", the system's error text...
  bool read() const { return problem.empty(); }
};

ListFileRead readListFile(const std::filesystem::path& path);
ListFileRead readListStream(std::istream& in);

}  // namespace zentivo::calculators
