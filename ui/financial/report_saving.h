#pragma once
// SaveReportText: where a report goes once the user picked a format and a file.
// The file dialog itself is asked through UserPrompts, so the writing is testable.
#include <QString>
#include <string>
#include <string_view>

#include "financial/calculator.h"
#include "financial/report_files.h"
#include "financial/report_save.h"

class QWidget;

namespace zentivo::ui::financial {

class UserPrompts;

// What a report looks like in each format.
struct ReportContent {
  std::string printText;  // "\n" line ends: the printed pages and the PDF
  std::string saveText;   // "\r\n" line ends: the text file
  std::string htmlText;   // "\n" line ends, for the web page
  std::string title;      // the web page's title
  const zentivo::financial::WorksheetTable* worksheet = nullptr;  // the schedule, for ".xls"
};

ReportContent calculatorReport(const zentivo::financial::CalculatorDescription& calculator,
                               const zentivo::financial::ReportSource& source);
// A schedule window's report: its list lines.
ReportContent scheduleReport(const zentivo::financial::CalculatorDescription& calculator,
                             const zentivo::financial::HistoryRecord& record);

// "desc|pattern|...||" as a Qt filter: ".txt (*.txt);;All Files (*)".
QString qtFileFilter(std::string_view pipeFilter);

// Writes the report in the format to exactly this path. ".xls" holds the schedule's
// worksheet when there is one, else the text report as plain text.
zentivo::financial::SaveResult writeReport(zentivo::financial::ReportFormat format, const ReportContent& content,
                                           const std::string& path);

// The dialog's Save: file dialog with the format's filter, the extension rule, the
// replace question, the file, "Couldn't create the file!" on failure.
void saveReportWithDialog(QWidget* parent, UserPrompts& prompts, zentivo::financial::ReportFormat format,
                          const ReportContent& content);

// A schedule's "Save as File": the format follows the chosen file's extension
// (".txt" when none); an extension of no known format writes nothing.
void saveScheduleWithDialog(QWidget* parent, UserPrompts& prompts, const ReportContent& content);

}  // namespace zentivo::ui::financial
