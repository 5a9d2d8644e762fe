#pragma once
// Save of a calculator dialog once the user has chosen a file: the format
// follows the file's extension (".xls", ".pdf", ".html"; anything else is
// text, with ".txt" appended unless it appears in the path).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "calculators/calculator.h"
#include "calculators/report_files.h"

namespace zentivo::calculators {

// Draws the report's printed pages as the bytes of a PDF file, nothing when they cannot
// be drawn; provided by the window layer. The bytes are written as every other format.
using PdfWriter = std::function<std::optional<std::string>(const std::string& reportText)>;

ReportFormat formatForPath(std::string_view path);

struct SaveResult {
  bool saved = false;
  std::string path;     // the file written (".txt" may have been appended)
  std::string message;  // why nothing was saved, as the window shows it
  std::string detail{};  // what went wrong with the file, for the command line
};

// Save with no result on show writes nothing and says this.
std::string nothingToSaveMessage(const CalculatorDescription& calculator);

// What a report looks like in each format.
struct ReportContent {
  std::string printText;  // "\n" line ends: the printed pages and the PDF
  std::string saveText;   // "\r\n" line ends: the text file
  std::string htmlText;   // "\n" line ends: the saved text for the web page, the PDF and the workbook
  std::string title;      // the web page's title
  const WorksheetTable* worksheet = nullptr;  // the schedule, for ".xls"
};

// A calculator's report as its dialog shows it.
ReportContent calculatorReport(const CalculatorDescription& calculator, const ReportSource& source);
// A schedule window's report: its list lines.
ReportContent scheduleReport(const CalculatorDescription& calculator, const HistoryRecord& record);

// Writes the report in the format to exactly this path; every format holds the same
// content. ".xls" holds the schedule's worksheet when there is one, else a workbook
// of one sheet with the report's lines as rows; ".pdf" holds the PDF writer's pages.
// A file is replaced only once its new content is complete; a path that is no
// regular file (a folder, a pipe) is refused.
SaveResult writeReport(ReportFormat format, const ReportContent& content, const std::string& path,
                       const PdfWriter& pdfWriter);

// Save with the format taken from the path: the calculator's report written by
// writeReport, ".txt" appended to text files unless the path holds it.
SaveResult saveCalculatorReport(const CalculatorDescription& calculator, const ReportSource& source,
                                const std::string& chosenPath, const PdfWriter& pdfWriter);

}  // namespace zentivo::calculators
