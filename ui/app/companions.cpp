/*
 * Locates companion programs and the help file relative to the commands folder and starts them
 * detached. commandsDir picks that folder, and besideProgram joins a file name to it. The start
 * functions check the file before launching, so a missing or non-executable program returns false
 * and no error is raised.
 */
#include "ui/app/companions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include "ui/app/help_window.h"
#include "ui/app/message_box.h"

namespace zentivo::ui {
namespace {

QString besideProgram(const QString& name) { return commandsDir() + QLatin1Char('/') + name; }

bool startDetachedProgram(const QString& path) {
  const QFileInfo program(path);
  // Rejects a missing path, a folder, or a file without execute permission before any process is
  // attempted.
  if (!program.isFile() || !program.isExecutable()) return false;
  // No shell and no arguments: the path is run as it stands.
  return QProcess::startDetached(program.absoluteFilePath(), {}, program.absolutePath());
}

}  // namespace

QString commandsDir() {
  const QString programDir = QCoreApplication::applicationDirPath();
  // The window program lives in a folder of its own; the commands are where users run them.
  if (!programDir.endsWith(QStringLiteral("/" ZENTIVO_WINDOW_PROGRAM_DIR))) return programDir;
  return QDir::cleanPath(programDir + QStringLiteral("/" ZENTIVO_COMMANDS_FROM_WINDOW_PROGRAMS));
}

QString zentivoCommandPath() { return besideProgram(QStringLiteral("zentivo")); }

QString cashRegisterPath() { return besideProgram(QStringLiteral("tolvarin")); }

bool startCashRegister() { return startDetachedProgram(cashRegisterPath()); }

QString spreadsheetEnginePath() { return besideProgram(QStringLiteral("VemoSpreadsheet")); }

bool startSpreadsheetEngine() { return startDetachedProgram(spreadsheetEnginePath()); }

void showSpreadsheetNotFound(QWidget* parent) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("VemoSpreadsheet engine not found..."),
                  QStringLiteral("In order to run Zentivo in 'Spreadsheet Mode', the VemoSpreadsheet spreadsheet "
                                 "engine is required.\n\nVemoSpreadsheet spreadsheet engine cannot be found."),
                  QMessageBox::Ok, parent);
  box.setInformativeText(QStringLiteral("Possible reasons:\n"
                                        "- VemoSpreadsheet is not installed in the folder of Zentivo (%1).\n"
                                        "- The program file is there but cannot be run.")
                             .arg(QDir::toNativeSeparators(commandsDir())));
  box.exec();
}

QString helpFilePath() {
  const QString programDir = commandsDir();
  // These are checked in order: the shared data folder next to the commands folder first, then the
  // commands folder itself.
  const QStringList candidates = {
      programDir + QStringLiteral("/../share/zentivo/CalcHelp.html"),
      programDir + QStringLiteral("/CalcHelp.html"),
  };
  for (const QString& candidate : candidates) {
    const QFileInfo file(candidate);
    // The canonical path has symlinks and '..' resolved, and the first candidate that exists wins.
    if (file.isFile()) return file.canonicalFilePath();
  }
  return {};
}

void openHelp(QWidget* owner) {
  const QString path = helpFilePath();
  if (path.isEmpty()) {
    // The message names only the shared data folder, not the second candidate.
    showMessage(owner, QStringLiteral("The help file CalcHelp.html is not installed: it belongs in %1.")
                           .arg(QDir::cleanPath(commandsDir() +
                                                QStringLiteral("/../share/zentivo"))));
    return;
  }
  HelpWindow::open(owner, path, QStringLiteral("Zentivo Help"));
}

}  // namespace zentivo::ui
