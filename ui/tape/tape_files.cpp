#include "ui/tape/tape_files.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <iostream>

#include "core/kept_tape.h"
#include "core/run_file.h"
#include "core/tape_file.h"
#include "ui/app/message_box.h"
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

}  // namespace

TapeFiles::TapeFiles(CTapeWindow& tape, QWidget& owner, RunModal runModal)
    : tape_(tape), owner_(owner), runModal_(std::move(runModal)) {}

bool TapeFiles::saveTo(const QString& path) {
  if (const auto error = core::saveTapeFile(pathOf(path), tape_.tapeFieldText().toStdString())) {
    showMessage(&owner_, QString::fromStdString(*error));
    return false;
  }
  // The run's keys beside the text, so the tape opens correctable again.
  if (const auto error = core::saveRunFile(pathOf(path), runToKeep_ ? runToKeep_() : std::nullopt)) {
    showMessage(&owner_, QString::fromStdString(*error));
    return false;
  }
  return true;
}

bool TapeFiles::openFrom(const QString& path) {
  const core::OpenedTapeFile opened = core::openTapeFile(pathOf(path));
  if (!opened.text) {
    showMessage(&owner_, QString::fromStdString(opened.error));
    return false;
  }
  const std::string heading = core::openedTapeHeading(QFileInfo(path).fileName().toStdString(), fileDate(path));
  QString text = QString::fromStdString(*opened.text);
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  tape_.insertAtTop(QString::fromStdString(heading) + QLatin1Char('\n') + text);
  // With its keys beside it, the tape's figures can be corrected again (below the heading).
  if (openRun_) openRun_(pathOf(path), *opened.text, 1);
  return true;
}

bool TapeFiles::exportCsvTo(const QString& path) {
  const std::string csv =
      core::tapeCsv(tape_.tapeFieldText().toStdString(), correctionNotes_ ? correctionNotes_() : std::map<std::size_t, std::string>{});
  if (const auto error = core::saveTapeFile(pathOf(path), csv)) {
    showMessage(&owner_, QString::fromStdString(*error));
    return false;
  }
  return true;
}

// The file to save to, with `suffix` added when the name typed has none (a tape saved as
// "tape1" is then found again by Open Tape's "*.txt").
QString TapeFiles::askSavePath(const QString& title, const char* filter, const QString& suffix) {
  QFileDialog dialog(&owner_, title, QString(), QString::fromLatin1(filter));
  dialog.setObjectName(QStringLiteral("tapeFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  if (runModal_(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void TapeFiles::save() {
  const QString path = askSavePath(QStringLiteral("Save Tape"), kTapeFilter, QStringLiteral("txt"));
  if (!path.isEmpty()) saveTo(path);
}

void TapeFiles::open() {
  QFileDialog dialog(&owner_, QStringLiteral("Open Tape"), QString(), QString::fromLatin1(kTapeFilter));
  dialog.setObjectName(QStringLiteral("tapeFileDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (runModal_(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  openFrom(dialog.selectedFiles().constFirst());
}

void TapeFiles::exportCsv() {
  const QString path = askSavePath(QStringLiteral("Export Tape as CSV"), kCsvFilter, QStringLiteral("csv"));
  if (!path.isEmpty()) exportCsvTo(path);
}

void TapeFiles::addToTapeMenu(QAction* saveEntry, QAction* openEntry, MenuEntries moreEntries) {
  QTextEdit* field = tape_.tapeField();
  field->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(field, &QWidget::customContextMenuRequested, field, [this, field, saveEntry, openEntry, moreEntries](const QPoint& at) {
    QMenu* menu = field->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("tapeMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(saveEntry);
    menu->addAction(openEntry);
    if (moreEntries) moreEntries(*menu, tape_.fieldLineAt(at));
    menu->popup(field->viewport()->mapToGlobal(at));
  });
}

void TapeFiles::showKept() {
  const std::filesystem::path path = core::keptTapePath();
  const core::RestoredTape restored = core::restoreKeptTape(path, fileDate(QString::fromStdString(path.string())));
  if (!restored.error.empty()) {
    // Said once the window is up, as the settings files' problems are.
    QTimer::singleShot(0, &owner_, [this, text = QString::fromStdString(restored.error)] { showMessage(&owner_, text); });
    return;
  }
  if (restored.text.empty()) return;
  tape_.insertAtTop(QString::fromStdString(restored.text));
  // The kept lines without the line that closes them.
  std::string kept = restored.text;
  kept.pop_back();
  kept.erase(kept.rfind('\n') + 1);
  if (openRun_) openRun_(path, kept, 0);
}

void TapeFiles::keepAtExit() {
  // Exit goes on whatever happens: a logout or SIGTERM must not wait on a message.
  if (const auto error = core::keepTape(core::keptTapePath(), tape_.tapeFieldText().toStdString())) {
    std::cerr << "zentivo: " << *error << '\n';
    return;
  }
  if (const auto error = core::saveRunFile(core::keptTapePath(), runToKeep_ ? runToKeep_() : std::nullopt))
    std::cerr << "zentivo: " << *error << '\n';
}

}  // namespace zentivo::ui
