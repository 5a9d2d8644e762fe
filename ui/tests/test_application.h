#pragma once
// One QApplication for a test program (GoogleTest's main creates none), and a helper
// that answers the next modal dialog, since exec() blocks the test otherwise.
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zentivo::ui::testing {

inline QApplication& testApplication() {
  // The tests never need a display; a run outside CTest gets the offscreen platform too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "zentivo_ui_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's test input devices must not outlive it at program exit.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A member to declare before any widget member, so the application exists first.
struct ApplicationScope {
  ApplicationScope() { testApplication(); }
};

// Points ZENTIVO_HOME at a fresh folder for one test, so settings written by one test
// never reach the next.
class TemporaryHome {
 public:
  TemporaryHome() : previous_(qgetenv("ZENTIVO_HOME")) { qputenv("ZENTIVO_HOME", dir_.path().toLocal8Bit()); }
  ~TemporaryHome() { qputenv("ZENTIVO_HOME", previous_); }
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
};

// A key press and release as the window system delivers them (QTest knows no text
// for several of the keys the calculator uses).
inline void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

// Calls `act` with the first modal widget that opens (polling the event loop), so a
// test can fill a dialog and close it while the code under test waits in exec().
inline void whenModalOpens(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer(&testApplication());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    }
  });
  timer->start();
}

}  // namespace zentivo::ui::testing
