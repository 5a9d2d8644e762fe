// Tape files from the calculator window: Save Tape, Open Tape and Export as CSV, the
// tape's right-click menu, and the tape kept between runs.
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <iostream>

#include "core/kept_tape.h"
#include "core/tape_file.h"
#include "ui/app/message_box.h"
#include "ui/program_menu.h"
#include "ui/calculator_window.h"
#include "ui/tape/tape_window.h"

namespace zentivo::ui {
namespace {

constexpr const char* kTapeFilter = "Tape (*.txt);;All files (*)";
constexpr const char* kCsvFilter = "CSV (*.csv)";

std::filesystem::path pathOf(const QString& path) { return std::filesystem::path(path.toStdString()); }

// The date a tape file's mark line names: when the file was last written.
std::string fileDate(const QString& path) {
  return QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

// The file to save to, with `suffix` added when the name typed has none (a tape saved as
// "tape1" is then found again by Open Tape's "*.txt").
QString askSavePath(QWidget* parent, const QString& title, const char* filter, const QString& suffix) {
  QFileDialog dialog(parent, title, QString(), QString::fromLatin1(filter));
  dialog.setObjectName(QStringLiteral("tapeFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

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
  const std::string heading = core::openedTapeHeading(QFileInfo(path).fileName().toStdString(), fileDate(path));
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
  const QString path = askSavePath(this, QStringLiteral("Save Tape"), kTapeFilter, QStringLiteral("txt"));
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
  const QString path = askSavePath(this, QStringLiteral("Export Tape as CSV"), kCsvFilter, QStringLiteral("csv"));
  --modalDepth_;
  if (!path.isEmpty()) exportTapeCsvTo(path);
}

void CCalculatorWindow::addTapeFileActionsToTapeMenu() {
  QTextEdit* field = tape_->tapeField();
  field->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& at) {
    QMenu* menu = field->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("tapeMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    for (const char* name : {kSaveTapeAction, kOpenTapeAction})
      if (auto* action = programMenu_->findChild<QAction*>(QString::fromLatin1(name))) menu->addAction(action);
    menu->popup(field->viewport()->mapToGlobal(at));
  });
}

void CCalculatorWindow::showKeptTape() {
  if (profile_.keepTape == 0) return;  // a kept file left from before stays unread
  const std::filesystem::path path = core::keptTapePath();
  const core::RestoredTape restored = core::restoreKeptTape(path, fileDate(QString::fromStdString(path.string())));
  if (!restored.error.empty()) {
    // Said once the window is up, as the settings files' problems are.
    QTimer::singleShot(0, this, [this, text = QString::fromStdString(restored.error)] { ui::showMessage(this, text); });
    return;
  }
  if (!restored.text.empty()) tape_->insertAtTop(QString::fromStdString(restored.text));
}

void CCalculatorWindow::keepTapeAtExit() {
  if (profile_.keepTape == 0) return;
  // Exit goes on whatever happens: a logout or SIGTERM must not wait on a message.
  if (const auto error = core::keepTape(core::keptTapePath(), tape_->tapeFieldText().toStdString()))
    std::cerr << "zentivo: " << *error << '\n';
}

}  // namespace zentivo::ui
