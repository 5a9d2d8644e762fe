/*
 * Turns a calculator's result or a schedule window into a ReportContent holding the same report
 * with each line ending and an optional worksheet, then writes it in the format taken from the
 * file's extension. saveCalculatorReport chains formatForPath, reportSavePath for text files,
 * calculatorReport and writeReport; writeReport checks the path once before dispatching to the
 * worksheet, workbook, PDF, HTML or text writer, and reports each outcome as a SaveResult.
 */
#include "calculators/report_save.h"

#include <algorithm>
#include <cctype>

#include "calculators/messages.h"
#include "calculators/report_text.h"
#include "calculators/schedule_worksheet.h"

namespace zentivo::calculators {
namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  // Compares the last bytes with both sides lowered as unsigned char, so "REPORT.XLS" ends with
  // ".xls".
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                    });
}

SaveResult failed(const std::string& path, std::string message, std::string detail) {
  return {false, path, std::move(message), std::move(detail)};
}

SaveResult written(const std::string& path, std::string_view content) {
  std::string error;
  if (!writeReportFile(path, content, &error)) return failed(path, std::string(messages::kCouldNotCreateFile), error);
  return {true, path, ""};
}

// Splits on "\n" only: "a\n\nb\n" gives "a", "", "b", with no empty line after the final break and
// no lines at all for empty text.
std::vector<std::string> reportLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A report without a worksheet of its own: one sheet, one row per line.
SaveResult writtenAsWorkbook(const std::string& path, const ReportContent& content) {
  std::string error;
  // Uses the HTML text because its lines end in "\n" alone, so no "\r" remains in the rows.
  if (!saveReportWorkbook(path, reportLines(content.htmlText), error)) {
    return failed(path, std::string(messages::kCouldNotCreateFile), error);
  }
  return {true, path, ""};
}

}  // namespace

std::string nothingToSaveMessage(const CalculatorDescription& calculator) {
  return "There is no result to save yet: press \"" + calculator.calculateCaption + "\" first.";
}

ReportFormat formatForPath(std::string_view path) {
  if (endsWithIgnoringCase(path, ".xls")) return ReportFormat::Excel;
  if (endsWithIgnoringCase(path, ".pdf")) return ReportFormat::Pdf;
  if (endsWithIgnoringCase(path, ".html")) return ReportFormat::Html;
  return ReportFormat::Text;
}

ReportContent calculatorReport(const CalculatorDescription& calculator, const ReportSource& source) {
  ReportContent content;
  content.printText = printReportText(calculator, source);
  content.saveText = saveReportText(calculator, source, kSaveLineEnd);
  content.htmlText = saveReportText(calculator, source, kPrintLineEnd);
  content.title = calculator.caption;
  const auto& worksheet = source.record.calculation.worksheet;
  // content.worksheet points into source.record, so that record must outlive the content;
  // calculators without a schedule never get one.
  if (calculator.hasSchedule && worksheet) content.worksheet = &*worksheet;
  return content;
}

ReportContent scheduleReport(const CalculatorDescription& calculator, const HistoryRecord& record) {
  ReportContent content;
  const auto& lines = record.calculation.scheduleLines;
  content.printText = joinLines(lines, kPrintLineEnd);
  content.saveText = joinLines(lines, kSaveLineEnd);
  content.htmlText = content.printText;
  content.title = calculator.caption;
  // Here any worksheet in the record is used, with no hasSchedule check.
  if (record.calculation.worksheet) content.worksheet = &*record.calculation.worksheet;
  return content;
}

SaveResult writeReport(ReportFormat format, const ReportContent& content, const std::string& path,
                       const PdfWriter& pdfWriter) {
  // Checked before any format is chosen, so the worksheet, workbook and PDF paths refuse a folder
  // or a missing folder the same way.
  if (const auto unusable = unusableReportPath(path)) {
    return failed(path, std::string(messages::kCouldNotCreateFile), *unusable);
  }
  switch (format) {
    case ReportFormat::Excel:
      if (content.worksheet != nullptr) {
        std::string error;
        // Here the worksheet writer's own error text is both the shown message and the detail.
        if (!saveScheduleWorksheet(path, *content.worksheet, error)) return failed(path, error, error);
        return {true, path, ""};
      }
      return writtenAsWorkbook(path, content);
    case ReportFormat::Pdf:
      // No writer returns a message only, with an empty detail.
      if (!pdfWriter) return {false, path, "Saving as PDF needs the window build of zentivo."};
      // The same text as the other formats, with the printed pages' line ends.
      if (const auto pdf = pdfWriter(content.htmlText)) return written(path, *pdf);
      return failed(path, std::string(messages::kCouldNotCreateFile), "the PDF pages could not be drawn");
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
  // Only text files get an extension added: "report.xls.bak" is text and becomes
  // "report.xls.bak.txt", while a chosen ".pdf" path is kept as typed.
  const std::string path = format == ReportFormat::Text ? reportSavePath(chosenPath, format) : chosenPath;
  return writeReport(format, calculatorReport(calculator, source), path, pdfWriter);
}

}  // namespace zentivo::calculators
