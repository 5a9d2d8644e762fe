#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::worksheet {

// What an Excel file holds at the top of its compound-file container.
struct CompoundFileContent {
  std::vector<std::string> entry_names;
  // The BIFF record stream ("Workbook", or "Book" in files of Excel 5 and 95).
  std::string workbook_stream;
};

// Nothing when the file is missing or is not a compound file with a workbook stream.
std::optional<CompoundFileContent> read_compound_file(const std::string& path);

// Writes a compound file holding one "Workbook" stream. The file is replaced only once
// the new one is complete, so a failed write leaves the old file as it was; *error then
// says what failed (the system's error text).
bool write_compound_file(const std::string& path, std::string_view workbook_stream, std::string* error = nullptr);

}  // namespace zentivo::worksheet
