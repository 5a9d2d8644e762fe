/*
 * Maps each report format to its extension and save-dialog filter, and appends the extension to a
 * chosen path where needed. Also converts line ends, wraps report text in an escaped HTML page,
 * and writes the final bytes to disk. The save code calls these in that order: path, then content,
 * then write.
 */
#include "financial/report_files.h"

#include <fstream>

#include "financial/messages.h"

namespace zentivo::financial {

std::string_view reportExtension(ReportFormat format) {
  switch (format) {
    case ReportFormat::Excel: return ".xls";
    case ReportFormat::Pdf: return ".pdf";
    case ReportFormat::Html: return ".html";
    case ReportFormat::Text: break;
  }
  // Text, and any value outside the four enumerators, falls through to ".txt".
  return ".txt";
}

std::string reportSaveFilter(ReportFormat format) {
  const std::string extension(reportExtension(format));
  // For example, Html gives ".html|*.html|All Files (*.*)|*.*||".
  return extension + "|*" + extension + "|All Files (*.*)|*.*||";
}

std::string reportSavePath(std::string_view chosenPath, ReportFormat format) {
  std::string path(chosenPath);
  const std::string_view extension = reportExtension(format);
  // The search looks anywhere in the path, not only at its end: "notes" becomes "notes.txt", while
  // "a.txt.bak" is kept.
  if (path.find(extension) == std::string::npos) path += extension;
  return path;
}

std::string replaceQuestion(std::string_view path) {
  return std::string(path) + std::string(messages::kReplaceQuestionTail);
}

std::string withCrLf(std::string_view text) {
  std::string out;
  // Reserves one extra character per sixteen for the inserted carriage returns.
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "\n" already preceded by "\r" is copied as it is, so converting twice changes nothing:
    // "a\nb" and "a\r\nb" both give "a\r\nb".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

namespace {

// Escapes the characters HTML treats specially, so the report shows literally inside the <pre>
// block.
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
  page += escapeHtml(reportText);
  page += "</pre>\n</body>\n</html>\n";
  return page;
}

bool writeReportFile(const std::filesystem::path& path, std::string_view content) {
  // Binary mode stops the stream from translating line ends again, and trunc replaces any existing
  // content.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  return true;  // a failed write is not reported separately
}

}  // namespace zentivo::financial
