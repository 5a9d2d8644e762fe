#include "ui/application.h"

#include <QApplication>

#include "ui/app/single_instance.h"
#include "ui/app/start_switches.h"
#include "ui/app/system_tray.h"
#include "ui/calculator_window.h"

namespace zentivo::ui {

int runApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zentivo"));
  QApplication::setOrganizationName(QStringLiteral("Ostrel"));
  // Desktops match the window to its menu entry and icon by this name.
  QApplication::setDesktopFileName(QStringLiteral("com.ostrel.Zentivo"));
  // The program lives on in the tray while its window is hidden; Exit ends it.
  QApplication::setQuitOnLastWindowClosed(false);

  const StartSwitches switches = collectStartSwitches(QApplication::arguments().mid(1));
  const QString socketName = instanceSocketName();
  const QByteArray request = switches.quietSecondStart() ? kQuietRequest : kOpenRequest;
  if (handOverToRunningInstance(socketName, request)) return 0;

  InstanceListener listener;
  listener.listen(socketName);

  CCalculatorWindow window(switches);
  QObject::connect(&listener, &InstanceListener::openRequested, &window, &CCalculatorWindow::bringForward);
  QObject::connect(&window, &CCalculatorWindow::exitRequested, &app, &QApplication::quit, Qt::QueuedConnection);

  const bool trayAvailable = CSystemTray::available();
  if (trayAvailable) new CSystemTray(window);
  // Without a tray a hidden start would leave no way back to the window.
  if (!switches.startHidden() || !trayAvailable) window.bringForward();
  return QApplication::exec();
}

}  // namespace zentivo::ui
