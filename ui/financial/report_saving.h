#pragma once
// SaveReportText: where a report goes once the user picked a format and a file.
// The file dialog itself is asked through UserPrompts, so the writing is testable.
#include <QString>
#include <string>
#include <string_view>

#include "calculators/calculator.h"
#include "calculators/report_files.h"
#include "calculators/report_save.h"

class QWidget;

namespace zentivo::ui::financial {

class UserPrompts;

// The report in each format, built and written by the domain layer.
using calculators::calculatorReport;
using calculators::ReportContent;
using calculators::scheduleReport;

// "desc|pattern|...||" as a Qt filter: ".txt (*.txt);;All Files (*)".
QString qtFileFilter(std::string_view pipeFilter);

// Writes the report in the format to exactly this path, PDF through the printed pages.
calculators::SaveResult writeReport(calculators::ReportFormat format, const ReportContent& content,
                                           const std::string& path);

// The dialog's Save: file dialog with the format's filter, the extension rule, the
// replace question, the file, "Couldn't create the file!" on failure.
void saveReportWithDialog(QWidget* parent, UserPrompts& prompts, calculators::ReportFormat format,
                          const ReportContent& content);

// A schedule's "Save as File": the format follows the chosen file's extension
// (".txt" when none); an extension of no known format writes nothing.
void saveScheduleWithDialog(QWidget* parent, UserPrompts& prompts, const ReportContent& content);

}  // namespace zentivo::ui::financial
