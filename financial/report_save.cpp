#include "financial/report_save.h"

#include <algorithm>
#include <cctype>

#include "financial/messages.h"
#include "financial/report_text.h"
#include "financial/schedule_worksheet.h"

namespace zentivo::financial {
namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                    });
}

SaveResult written(const std::string& path, std::string_view content) {
  if (!writeReportFile(path, content)) return {false, path, std::string(messages::kCouldNotCreateFile)};
  return {true, path, ""};
}

}  // namespace

ReportFormat formatForPath(std::string_view path) {
  if (endsWithIgnoringCase(path, ".xls")) return ReportFormat::Excel;
  if (endsWithIgnoringCase(path, ".pdf")) return ReportFormat::Pdf;
  if (endsWithIgnoringCase(path, ".html")) return ReportFormat::Html;
  return ReportFormat::Text;
}

SaveResult saveCalculatorReport(const CalculatorDescription& calculator, const ReportSource& source,
                                const std::string& chosenPath, const PdfWriter& pdfWriter) {
  switch (formatForPath(chosenPath)) {
    case ReportFormat::Excel: {
      const auto& worksheet = source.record.calculation.worksheet;
      if (calculator.hasSchedule && worksheet) {
        std::string error;
        if (!saveScheduleWorksheet(chosenPath, *worksheet, error)) return {false, chosenPath, error};
        return {true, chosenPath, ""};
      }
      return written(chosenPath, saveReportText(calculator, source, kSaveLineEnd));
    }
    case ReportFormat::Pdf: {
      if (!pdfWriter) return {false, chosenPath, "Saving as PDF needs the window build of zentivo."};
      if (!pdfWriter(chosenPath, printReportText(calculator, source))) {
        return {false, chosenPath, std::string(messages::kCouldNotCreateFile)};
      }
      return {true, chosenPath, ""};
    }
    case ReportFormat::Html:
      return written(chosenPath, reportAsHtml(saveReportText(calculator, source, kPrintLineEnd), calculator.caption));
    case ReportFormat::Text:
      break;
  }
  return written(reportSavePath(chosenPath, ReportFormat::Text), saveReportText(calculator, source, kSaveLineEnd));
}

}  // namespace zentivo::financial
