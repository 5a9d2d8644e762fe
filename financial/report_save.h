#pragma once
// Save of a calculator dialog once the user has chosen a file: the format
// follows the file's extension (".xls", ".pdf", ".html"; anything else is
// text, with ".txt" appended unless it appears in the path).
#include <filesystem>
#include <functional>
#include <string>

#include "financial/calculator.h"
#include "financial/report_files.h"

namespace zentivo::financial {

// Draws the report's printed pages into a PDF file; provided by the window layer.
using PdfWriter = std::function<bool(const std::filesystem::path& path, const std::string& reportText)>;

ReportFormat formatForPath(std::string_view path);

struct SaveResult {
  bool saved = false;
  std::string path;     // the file written (".txt" may have been appended)
  std::string message;  // why nothing was saved
};

// Text: the save report text with "\r\n". ".xls": the schedule as a worksheet
// for calculators with one, else the report text as plain text. ".html": the
// report as a web page. ".pdf": the print text through the PDF writer.
SaveResult saveCalculatorReport(const CalculatorDescription& calculator, const ReportSource& source,
                                const std::string& chosenPath, const PdfWriter& pdfWriter);

}  // namespace zentivo::financial
