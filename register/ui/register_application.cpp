#include "register/ui/register_application.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "register/settings_file.h"
#include "register/ui/register_dialog.h"
#include "settings/suite_directory.h"
#include "ui/app/display_check.h"
#include "ui/app/termination_signals.h"

namespace tolvarin::ui {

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

  CRegisterDlg keyPad(zentivo::settings::suiteFile(kSettingsFileName));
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
