#pragma once

#include <string>
#include <string_view>

// Last-error texts of CWorksheetFile, byte for byte as callers have always seen them.
namespace zentivo::worksheet::worksheet_messages {

inline constexpr std::string_view opening_failed = "Error in opening file\n";
inline constexpr std::string_view writing_failed = "Error writing file\n";
inline constexpr std::string_view adding_headers_failed = "Problems with adding headers\n";
inline constexpr std::string_view header_row_shrinks =
    "Number of columns in new header row cannot be less than the number of columns in previous header row";
inline constexpr std::string_view no_header_row = "No header row. Add header row first\n";
inline constexpr std::string_view too_many_columns =
    "Number of columns to be added cannot be greater than the number of fields\n";
inline constexpr std::string_view row_past_end = "Desired row is greater than total number of rows in spreadsheet\n";

// "Error writing file: why\n", when the reason is known.
inline std::string writing_failed_because(std::string_view reason) {
  if (reason.empty()) return std::string(writing_failed);
  return "Error writing file: " + std::string(reason) + "\n";
}

// "Duplicate header row field:%s\n"
inline std::string duplicate_header_field(std::string_view field) {
  return "Duplicate header row field:" + std::string(field) + "\n";
}

}  // namespace zentivo::worksheet::worksheet_messages
