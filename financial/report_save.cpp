/*
 * Turns a calculator's result, or its schedule, into the texts and optional worksheet a save
 * needs. It picks the format from the chosen path's ending and hands the content to the matching
 * writer. calculatorReport and scheduleReport both fill a ReportContent, and writeReport reads
 * only that. saveCalculatorReport ties together the path rule, the content and the writer, and
 * returns a SaveResult with the path written or the message explaining why nothing was.
 */
#include "financial/report_save.h"

#include <algorithm>
#include <cctype>

#include "financial/messages.h"
#include "financial/report_text.h"
#include "financial/schedule_worksheet.h"

namespace zentivo::financial {
namespace {

// Compares only the trailing characters, ignoring case, so "Report.XLS" ends with ".xls". Each
// char is cast to unsigned char first, because std::tolower needs a non-negative value.
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                    });
}

// Only a failure to create the file becomes a message; a failed write still counts as saved.
SaveResult written(const std::string& path, std::string_view content) {
  if (!writeReportFile(path, content)) return {false, path, std::string(messages::kCouldNotCreateFile)};
  return {true, path, ""};
}

}  // namespace

// Only the final extension counts, so "a.xls.txt" is Text.
ReportFormat formatForPath(std::string_view path) {
  if (endsWithIgnoringCase(path, ".xls")) return ReportFormat::Excel;
  if (endsWithIgnoringCase(path, ".pdf")) return ReportFormat::Pdf;
  if (endsWithIgnoringCase(path, ".html")) return ReportFormat::Html;
  return ReportFormat::Text;
}

ReportContent calculatorReport(const CalculatorDescription& calculator, const ReportSource& source) {
  ReportContent content;
  content.printText = printReportText(calculator, source);
  // The saved text and the HTML text come from the same report and differ only in their line end.
  content.saveText = saveReportText(calculator, source, kSaveLineEnd);
  content.htmlText = saveReportText(calculator, source, kPrintLineEnd);
  content.title = calculator.caption;
  const auto& worksheet = source.record.calculation.worksheet;
  // The pointer borrows the worksheet held by source's record, so the content must not outlive
  // source.
  if (calculator.hasSchedule && worksheet) content.worksheet = &*worksheet;
  return content;
}

ReportContent scheduleReport(const CalculatorDescription& calculator, const HistoryRecord& record) {
  ReportContent content;
  const auto& lines = record.calculation.scheduleLines;
  content.printText = joinLines(lines, kPrintLineEnd);
  content.saveText = joinLines(lines, kSaveLineEnd);
  // The schedule's page uses the print text, since the lines need no other layout.
  content.htmlText = content.printText;
  content.title = calculator.caption;
  if (record.calculation.worksheet) content.worksheet = &*record.calculation.worksheet;
  return content;
}

SaveResult writeReport(ReportFormat format, const ReportContent& content, const std::string& path,
                       const PdfWriter& pdfWriter) {
  switch (format) {
    case ReportFormat::Excel:
      // Without a worksheet, ".xls" gets the save text written as plain bytes under that name.
      if (content.worksheet != nullptr) {
        std::string error;
        if (!saveScheduleWorksheet(path, *content.worksheet, error)) return {false, path, error};
        return {true, path, ""};
      }
      return written(path, content.saveText);
    case ReportFormat::Pdf:
      // With no PDF writer installed, nothing is written and the message tells why.
      if (!pdfWriter) return {false, path, "Saving as PDF needs the window build of zentivo."};
      if (!pdfWriter(path, content.printText)) return {false, path, std::string(messages::kCouldNotCreateFile)};
      return {true, path, ""};
    case ReportFormat::Html:
      return written(path, reportAsHtml(content.htmlText, content.title));
    case ReportFormat::Text:
      break;
  }
  return written(path, content.saveText);
}

SaveResult saveCalculatorReport(const CalculatorDescription& calculator, const ReportSource& source,
                                const std::string& chosenPath, const PdfWriter& pdfWriter) {
  const ReportFormat format = formatForPath(chosenPath);
  // Only text paths may gain ".txt". The other formats were chosen by the path's own ending, so
  // those paths are used as chosen.
  const std::string path = format == ReportFormat::Text ? reportSavePath(chosenPath, format) : chosenPath;
  return writeReport(format, calculatorReport(calculator, source), path, pdfWriter);
}

}  // namespace zentivo::financial
