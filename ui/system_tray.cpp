#include "ui/system_tray.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

#include "ui/app/program_icon.h"
#include "ui/calculator_window.h"

namespace zentivo::ui {

CSystemTray::CSystemTray(CCalculatorWindow& window)
    : QObject(&window), window_(window), icon_(new QSystemTrayIcon(this)) {
  icon_->setIcon(programIcon());
  icon_->setToolTip(QStringLiteral("Zentivo"));
  icon_->setContextMenu(window.programMenu());
  menuDelay_.setSingleShot(true);
  menuDelay_.setInterval(QApplication::doubleClickInterval());
  connect(&menuDelay_, &QTimer::timeout, this, [this] { window_.programMenu()->popup(QCursor::pos()); });
  connect(icon_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) { activated(reason); });
  // Shown even without a tray: Qt puts the icon in a tray that appears later.
  icon_->show();
}

void CSystemTray::activated(int reason) {
  switch (static_cast<QSystemTrayIcon::ActivationReason>(reason)) {
    case QSystemTrayIcon::Trigger:
      menuDelay_.start();
      break;
    case QSystemTrayIcon::DoubleClick:
      // The double click's first click must not leave the menu open over the window.
      menuDelay_.stop();
      window_.programMenu()->hide();
      window_.bringForward();
      break;
    default:
      break;
  }
}

bool CSystemTray::available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

}  // namespace zentivo::ui
