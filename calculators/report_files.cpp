/*
 * Builds the pieces a report save needs: each format's extension and save-dialog filter, the final
 * path, the replace question, line-end conversion and an HTML page. Before writing,
 * unusableReportPath refuses paths that cannot hold a file, and only then is the content passed to
 * settings::writeFileAtomically.
 */
#include "calculators/report_files.h"

#include <system_error>

#include "calculators/messages.h"
#include "settings/atomic_file.h"

namespace zentivo::calculators {

std::string_view reportExtension(ReportFormat format) {
  switch (format) {
    case ReportFormat::Excel: return ".xls";
    case ReportFormat::Pdf: return ".pdf";
    case ReportFormat::Html: return ".html";
    case ReportFormat::Text: break;
  }
  // Text and any value outside the enum both end here, so ".txt" is the fallback.
  return ".txt";
}

std::string reportSaveFilter(ReportFormat format) {
  const std::string extension(reportExtension(format));
  // For Excel this yields ".xls|*.xls|All Files (*.*)|*.*||".
  return extension + "|*" + extension + "|All Files (*.*)|*.*||";
}

std::string reportSavePath(std::string_view chosenPath, ReportFormat format) {
  std::string path(chosenPath);
  const std::string_view extension = reportExtension(format);
  // A plain, case-sensitive substring test: "a.TXT" becomes "a.TXT.txt".
  if (path.find(extension) == std::string::npos) path += extension;
  return path;
}

std::string replaceQuestion(std::string_view path) {
  return std::string(path) + std::string(messages::kReplaceQuestionTail);
}

std::string withCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Looks one byte back, so "a\nb" gains a "\r" but an existing "\r\n" keeps its single "\r".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

namespace {

std::string escapeHtml(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\r': break;  // the page keeps "\n" line ends only
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string reportAsHtml(std::string_view reportText, std::string_view title) {
  std::string page =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + escapeHtml(title) + "</title>\n</head>\n<body>\n<pre>";
  // Inside pre, the report's spaces and line breaks survive, so its columns stay aligned.
  page += escapeHtml(reportText);
  page += "</pre>\n</body>\n</html>\n";
  return page;
}

std::optional<std::string> unusableReportPath(const std::filesystem::path& path) {
  if (path.empty() || !path.has_filename()) return "the file name is empty";
  // The error_code overloads report failures through error instead of throwing; a folder whose
  // check fails is called missing, and a path whose status fails counts as not existing.
  std::error_code error;
  const std::filesystem::path folder = path.parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    return "the folder " + folder.string() + " does not exist";
  }
  const auto status = std::filesystem::status(path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return path.string() + " is not a regular file";
  }
  return std::nullopt;
}

bool writeReportFile(const std::filesystem::path& path, std::string_view content, std::string* error) {
  if (const auto unusable = unusableReportPath(path)) {
    if (error != nullptr) *error = *unusable;
    return false;
  }
  return settings::writeFileAtomically(path, content, error);
}

}  // namespace zentivo::calculators
