#include "ui/application.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "window_kit/single_instance.h"
#include "ui/app/start_switches.h"
#include "ui/system_tray.h"
#include "window_kit/termination_signals.h"
#include "ui/calculator_window.h"
#include "ui/voice/on_demand_voice.h"

namespace zentivo::ui {

void giveWindowItsVoice(CCalculatorWindow& window, const MakeVoice& makeVoice) {
  if (!makeVoice) return;
  window.setVoice(new OnDemandVoice(window.currentOptions().speechLanguage, makeVoice));
}

int runApplication(int argc, char** argv, const MakeVoice& makeVoice) {
  if (!displayAvailable([](const char* name) { return std::getenv(name); })) {
    // Qt would abort with a long explanation; one line says what to do.
    std::cerr << "zentivo: no display: set DISPLAY, or use a command such as zentivo eval\n";
    return 1;
  }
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
  giveWindowItsVoice(window, makeVoice);
  QObject::connect(&listener, &InstanceListener::openRequested, &window, &CCalculatorWindow::bringForward);
  // A start during the way out must open its own window, not hand over to this one.
  QObject::connect(&window, &CCalculatorWindow::exitBegun, &listener, &InstanceListener::close);
  QObject::connect(&window, &CCalculatorWindow::exitRequested, &app, &QApplication::quit, Qt::QueuedConnection);

  // A logout, `kill` or a closed terminal ends the program as Exit does: settings and
  // state are written first.
  TerminationSignals terminationSignals;
  QObject::connect(&terminationSignals, &TerminationSignals::received, &window, &CCalculatorWindow::exitProgram);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, &CCalculatorWindow::exitProgram);
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &CCalculatorWindow::exitProgram);

  new CSystemTray(window);
  // Without a tray a hidden start would leave no way back to the window.
  if (!switches.startHidden() || !CSystemTray::available()) window.bringForward();
  return QApplication::exec();
}

}  // namespace zentivo::ui
