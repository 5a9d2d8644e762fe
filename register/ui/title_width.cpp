#include "register/ui/title_width.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QWidget>

namespace tolvarin::ui {

int titleWidth(const QWidget& window) {
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarExtras;
}

void fitTitle(QWidget& window) {
  // A strut in the window's own layout, so the layout still sets the window's minimum size.
  if (auto* box = qobject_cast<QBoxLayout*>(window.layout())) box->addStrut(titleWidth(window));
}

}  // namespace tolvarin::ui
