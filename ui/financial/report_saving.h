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

// The report in each format, built and written by the domain layer.
using zentivo::financial::calculatorReport;
using zentivo::financial::ReportContent;
using zentivo::financial::scheduleReport;

// "desc|pattern|...||" as a Qt filter: ".txt (*.txt);;All Files (*)".
QString qtFileFilter(std::string_view pipeFilter);

// Writes the report in the format to exactly this path, PDF through the printed pages.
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
