#pragma once
// Saving a report text: the save dialog's filter, the extension rule, and the
// text, plain-text ".xls" and HTML writers. PDF is drawn by the window layer.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::financial {

// The file-format radio buttons, in their order.
enum class ReportFormat { Text = 1, Excel = 2, Pdf = 3, Html = 4 };

std::string_view reportExtension(ReportFormat format);  // ".txt", ".xls", ".pdf", ".html"

// ".txt|*.txt|All Files (*.*)|*.*||" and its kin.
std::string reportSaveFilter(ReportFormat format);

// The schedules' save dialog offers text and worksheet in one filter.
inline constexpr std::string_view kScheduleSaveFilter = ".txt|*.txt|.xls|*.xls|All Files (*.*)|*.*||";

// The extension is appended only when it appears nowhere in the chosen path
// (so "report.txt.old" is kept as it is).
std::string reportSavePath(std::string_view chosenPath, ReportFormat format);

// The question asked before replacing an existing file.
std::string replaceQuestion(std::string_view path);

// "\n" line ends become "\r\n" (text already ending in "\r\n" is left alone).
std::string withCrLf(std::string_view text);

// A simple, valid HTML page holding the report, every character escaped.
std::string reportAsHtml(std::string_view reportText, std::string_view title);

// Creates (or truncates) the file and writes the bytes; false when the file
// cannot be created, which the caller reports as "Couldn't create the file!".
bool writeReportFile(const std::filesystem::path& path, std::string_view content);

}  // namespace zentivo::financial
