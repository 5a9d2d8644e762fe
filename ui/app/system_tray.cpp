/*
 * Builds a tray icon owned by the window; it shares the window's program menu and routes double
 * clicks and single activations to the window.
 */
#include "ui/app/system_tray.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

#include "ui/app/program_icon.h"
#include "ui/calculator_window.h"

namespace zentivo::ui {

// The tray is parented to the window, so it and its handler go away with the window the handler
// refers to.
CSystemTray::CSystemTray(CCalculatorWindow& window) : QObject(&window), icon_(new QSystemTrayIcon(this)) {
  icon_->setIcon(programIcon());
  icon_->setToolTip(QStringLiteral("Zentivo"));
  icon_->setContextMenu(window.programMenu());
  connect(icon_, &QSystemTrayIcon::activated, this, [&window](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick) window.bringForward();
    if (reason == QSystemTrayIcon::Trigger) window.programMenu()->popup(QCursor::pos());
  });
  icon_->show();
}

bool CSystemTray::available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

}  // namespace zentivo::ui
