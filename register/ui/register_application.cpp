#include "register/ui/register_application.h"

#include <QApplication>

#include "register/settings_file.h"
#include "register/ui/quit_signals.h"
#include "register/ui/register_dialog.h"
#include "settings/suite_directory.h"

namespace tolvarin::ui {

int runRegisterApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tolvarin"));
  // Desktops match the window to its menu entry and icon by this name.
  QApplication::setDesktopFileName(QStringLiteral("com.ostrel.Tolvarin"));
  QApplication::setOrganizationName(QStringLiteral("Ostrel"));
  QApplication::setQuitOnLastWindowClosed(false);

  CRegisterDlg keyPad(zentivo::settings::suiteFile(kSettingsFileName));
  quitOnTerminationSignals(&keyPad);
  // However the loop ends (a window closed, a signal, the session ending), the totals are saved.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &keyPad, &CRegisterDlg::saveAtExit);
  keyPad.showWindows();
  return QApplication::exec();
}

}  // namespace tolvarin::ui
