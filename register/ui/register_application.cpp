#include "register/ui/register_application.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QPointer>
#include <cstdlib>
#include <iostream>

#include "register/register_file_lock.h"
#include "register/settings_file.h"
#include "register/ui/message.h"
#include "register/ui/register_dialog.h"
#include "settings/suite_directory.h"
#include "window_kit/display_check.h"
#include "window_kit/qt_text.h"
#include "window_kit/single_instance.h"
#include "window_kit/termination_signals.h"

namespace tolvarin::ui {

QString registerSocketName(const std::filesystem::path& settingsFile) {
  const std::filesystem::path absolute = std::filesystem::absolute(settingsFile).lexically_normal();
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(absolute.string()), QCryptographicHash::Sha1).toHex().left(16);
  return QStringLiteral("tolvarin-") + QString::fromLatin1(hash);
}

int runRegisterApplication(int argc, char** argv) {
  if (!zentivo::ui::displayAvailable([](const char* name) { return std::getenv(name); })) {
    // Qt would abort with a long explanation; one line says what to do.
    std::cerr << "tolvarin: no display: set DISPLAY, or use a command such as tolvarin keys\n";
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tolvarin"));
  // Desktops match the window to its menu entry and icon by this name.
  QApplication::setDesktopFileName(QStringLiteral("com.ostrel.Tolvarin"));
  QApplication::setOrganizationName(QStringLiteral("Ostrel"));
  QApplication::setQuitOnLastWindowClosed(false);

  // One register window per file: a second start brings the first forward and ends,
  // since two windows would each sell from their own copy of the totals.
  const std::filesystem::path settingsFile = zentivo::settings::suiteFile(kSettingsFileName);
  const QString socketName = registerSocketName(settingsFile);
  if (zentivo::ui::handOverToRunningInstance(socketName, zentivo::ui::kOpenRequest)) return 0;
  std::string lockError;
  auto lock = lockRegisterFile(settingsFile, kRegisterLockWait, &lockError);
  if (!lock) {
    // The holder may have been starting up and listens by now.
    if (zentivo::ui::handOverToRunningInstance(socketName, zentivo::ui::kOpenRequest)) return 0;
    std::cerr << "tolvarin: " << lockError << '\n';
    showRegisterMessage(nullptr, zentivo::ui::fromView(lockError));
    return 1;
  }

  CRegisterDlg keyPad(settingsFile, std::move(*lock));
  auto* listener = new zentivo::ui::InstanceListener(&keyPad);
  listener->listen(socketName);
  QObject::connect(listener, &zentivo::ui::InstanceListener::openRequested, &keyPad, &CRegisterDlg::bringForward);
  // Once the exit has begun a second start waits for the file instead and opens its own window.
  QObject::connect(&keyPad, &CRegisterDlg::exiting, &keyPad,
                   [listener = QPointer<zentivo::ui::InstanceListener>(listener)] { delete listener.data(); });

  auto* terminationSignals = new zentivo::ui::TerminationSignals(&keyPad);
  QObject::connect(terminationSignals, &zentivo::ui::TerminationSignals::received, [] {
    // exit(), not quit(): quit() asks the windows first, and the tape window leaves that to the key pad.
    QCoreApplication::exit(0);
  });
  // However the loop ends (a window closed, a signal, the session ending), the totals are saved.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &keyPad, &CRegisterDlg::saveAtExit);
  keyPad.showWindows();
  return QApplication::exec();
}

}  // namespace tolvarin::ui
