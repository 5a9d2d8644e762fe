#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace zentivo::worksheet::biff8 {

// The workbook's shared string table: each distinct cell text once, cells refer to it by index.
class SharedStrings {
 public:
  // Index of the text, adding it on first use; every call counts as one cell reference.
  std::uint32_t reference(const std::string& utf8);

  // SST with its CONTINUE records, then EXTSST, for a table that starts at the given
  // position of the workbook stream (EXTSST holds absolute positions).
  std::string records(std::size_t stream_position) const;

 private:
  std::vector<std::string> texts_;
  std::unordered_map<std::string, std::uint32_t> index_of_;
  std::uint32_t reference_count_ = 0;
};

}  // namespace zentivo::worksheet::biff8
