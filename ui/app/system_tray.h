#pragma once
// The tray icon of the calculator: its menu is the window's program menu; a left
// click opens the menu, a double click brings the window back.
#include <QObject>

class QSystemTrayIcon;

namespace zentivo::ui {

class CCalculatorWindow;

class CSystemTray : public QObject {
  Q_OBJECT
 public:
  explicit CSystemTray(CCalculatorWindow& window);
  // False on desktops without a tray; the program then runs without the icon.
  static bool available();

 private:
  QSystemTrayIcon* icon_;
};

}  // namespace zentivo::ui
