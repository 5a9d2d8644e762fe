// Tape files from the calculator window: Save Tape, Open Tape and Export as CSV.
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>

#include "core/tape_file.h"
#include "ui/app/message_box.h"
#include "ui/calculator_window.h"
#include "ui/tape/tape_window.h"

namespace zentivo::ui {
namespace {

constexpr const char* kTapeFilter = "Tape (*.txt);;All files (*)";
constexpr const char* kCsvFilter = "CSV (*.csv)";

std::filesystem::path pathOf(const QString& path) { return std::filesystem::path(path.toStdString()); }

}  // namespace

bool CCalculatorWindow::saveTapeTo(const QString& path) {
  if (const auto error = core::saveTapeFile(pathOf(path), tape_->tapeFieldText().toStdString())) {
    ui::showMessage(this, QString::fromStdString(*error));
    return false;
  }
  return true;
}

bool CCalculatorWindow::openTapeFrom(const QString& path) {
  const core::OpenedTapeFile opened = core::openTapeFile(pathOf(path));
  if (!opened.text) {
    ui::showMessage(this, QString::fromStdString(opened.error));
    return false;
  }
  const QFileInfo file(path);
  const std::string heading = core::openedTapeHeading(
      file.fileName().toStdString(), file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString());
  QString text = QString::fromStdString(*opened.text);
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  tape_->insertAtTop(QString::fromStdString(heading) + QLatin1Char('\n') + text);
  return true;
}

bool CCalculatorWindow::exportTapeCsvTo(const QString& path) {
  const std::string csv = core::tapeCsv(tape_->tapeFieldText().toStdString());
  if (const auto error = core::saveTapeFile(pathOf(path), csv)) {
    ui::showMessage(this, QString::fromStdString(*error));
    return false;
  }
  return true;
}

void CCalculatorWindow::saveTape() {
  ++modalDepth_;
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Tape"), QString(), QString::fromLatin1(kTapeFilter));
  --modalDepth_;
  if (!path.isEmpty()) saveTapeTo(path);
}

void CCalculatorWindow::openTape() {
  ++modalDepth_;
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Tape"), QString(), QString::fromLatin1(kTapeFilter));
  --modalDepth_;
  if (!path.isEmpty()) openTapeFrom(path);
}

void CCalculatorWindow::exportTapeCsv() {
  ++modalDepth_;
  const QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Export Tape as CSV"), QString(), QString::fromLatin1(kCsvFilter));
  --modalDepth_;
  if (!path.isEmpty()) exportTapeCsvTo(path);
}

}  // namespace zentivo::ui
