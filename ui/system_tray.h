#pragma once
// The tray icon of the calculator: its menu is the window's program menu; a left click
// opens the menu, a double click brings the window back. The icon is made whether or
// not a tray is there at start: it appears when a tray does.
#include <QObject>
#include <QTimer>

class QSystemTrayIcon;

namespace zentivo::ui {

class CCalculatorWindow;

class CSystemTray : public QObject {
  Q_OBJECT
 public:
  explicit CSystemTray(CCalculatorWindow& window);
  // False on desktops without a tray (now); the window then starts shown.
  static bool available();

  QSystemTrayIcon* icon() const { return icon_; }

 private:
  void activated(int reason);

  CCalculatorWindow& window_;
  QSystemTrayIcon* icon_;
  // A click opens the menu only once it is clear that no second click follows.
  QTimer menuDelay_;
};

}  // namespace zentivo::ui
