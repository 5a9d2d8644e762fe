#pragma once
// Saving a report text: the save dialog's filter, the extension rule, and the
// text, plain-text ".xls" and HTML writers. PDF is drawn by the window layer.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::calculators {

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

// Why a report cannot be saved at this path before anything is written: an empty
// name, a folder that does not exist, or an existing entry that is no regular file
// (a folder, a pipe, a device).
std::optional<std::string> unusableReportPath(const std::filesystem::path& path);

// Writes the bytes through a temporary file in the same folder renamed over the
// path, so the old file stays as it was when anything fails (full disk, size limit).
// False when the file cannot be written, which the caller reports as "Couldn't
// create the file!"; *error then says what failed.
bool writeReportFile(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

}  // namespace zentivo::calculators
