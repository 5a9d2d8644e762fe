/*
 * Turns a chosen format and a chosen file into a written report. Both save commands ask
 * UserPrompts for a path, using a filter converted from the domain's pipe-separated form. Before
 * overwriting an existing file they ask first, unless a schedule is going into an Excel workbook.
 * All writing goes through writeReport, which hands PDF output to the printed-page drawing. A
 * failed write ends in one message: the dialog's text, plus the file's detail when it differs.
 */
#include "ui/financial/report_saving.h"

#include <QFileInfo>
#include <QStringList>
#include <filesystem>

#include "window_kit/qt_text.h"
#include "ui/financial/report_printing.h"
#include "ui/financial/user_prompts.h"

namespace zentivo::ui::financial {
namespace {
using calculators::ReportFormat;

bool replacesWorkbook(ReportFormat format, const ReportContent& content) {
  // A schedule goes into the workbook beside its other sheets, with a backup:
  // nothing is replaced, so nothing is asked.
  return !(format == ReportFormat::Excel && content.worksheet != nullptr);
}

void writeAndReport(QWidget* parent, UserPrompts& prompts, ReportFormat format, const ReportContent& content,
                    const std::string& path) {
  const auto result = writeReport(format, content, path);
  if (result.saved) return;
  // The dialog's message, then what went wrong with the file.
  std::string message = result.message;
  // The detail is added only when it says something new, so the same text never shows twice.
  if (!result.detail.empty() && result.detail != result.message) message += "\n" + result.detail;
  prompts.showMessage(parent, QString::fromStdString(message));
}

struct ExtensionFormat {
  const char* suffix;
  ReportFormat format;
};
constexpr ExtensionFormat kScheduleFormats[] = {
    {"txt", ReportFormat::Text}, {"xls", ReportFormat::Excel}, {"pdf", ReportFormat::Pdf}, {"html", ReportFormat::Html}};

}  // namespace

QString qtFileFilter(std::string_view pipeFilter) {
  const QStringList parts = fromView(pipeFilter).split(QLatin1Char('|'));
  QStringList filters;
  // Parts are read in pairs and reading stops at an empty description: ".txt|*.txt|All
  // Files|*.*||" gives ".txt (*.txt);;All Files (*)", and a final unpaired part is ignored.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    const QString& pattern = parts[i + 1];
    if (description.isEmpty()) break;
    if (pattern == QLatin1String("*.*")) {
      filters << QStringLiteral("All Files (*)");  // Qt's "*.*" would miss names without a dot
    } else {
      filters << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
  }
  return filters.join(QStringLiteral(";;"));
}

calculators::SaveResult writeReport(ReportFormat format, const ReportContent& content, const std::string& path) {
  return calculators::writeReport(format, content, path, reportPdfBytes);
}

void saveReportWithDialog(QWidget* parent, UserPrompts& prompts, ReportFormat format, const ReportContent& content) {
  const auto chosen = prompts.chooseSavePath(parent, qtFileFilter(calculators::reportSaveFilter(format)), QString());
  // A cancelled dialog, or an empty name, writes nothing.
  if (!chosen || chosen->isEmpty()) return;
  // The final name for the format is settled before the existence check, so the replace question
  // names the file that will actually be written.
  const std::string path = calculators::reportSavePath(chosen->toStdString(), format);
  if (replacesWorkbook(format, content) && std::filesystem::exists(path)) {
    const QString question = QString::fromStdString(calculators::replaceQuestion(path));
    if (!prompts.confirmReplace(parent, question, ReplaceButtons::YesNo)) return;
  }
  writeAndReport(parent, prompts, format, content, path);
}

void saveScheduleWithDialog(QWidget* parent, UserPrompts& prompts, const ReportContent& content) {
  const auto chosen = prompts.chooseSavePath(parent, qtFileFilter(calculators::kScheduleSaveFilter), QStringLiteral("txt"));
  if (!chosen || chosen->isEmpty()) return;
  // The suffix is lower-cased, so "LOAN.XLS" matches the "xls" entry.
  const QString suffix = QFileInfo(*chosen).suffix().toLower();
  const std::string path = chosen->toStdString();
  // A suffix with no entry here leaves the loop without writing anything and without any message.
  for (const auto& [extension, format] : kScheduleFormats) {
    if (suffix != QLatin1String(extension)) continue;
    if (replacesWorkbook(format, content) && std::filesystem::exists(path)) {
      const QString question = QString::fromStdString(calculators::replaceQuestion(path));
      // This path asks with OK and Cancel, while the report Save asks with Yes and No.
      if (!prompts.confirmReplace(parent, question, ReplaceButtons::OkCancel)) return;
    }
    writeAndReport(parent, prompts, format, content, path);
    return;
  }
}

}  // namespace zentivo::ui::financial
