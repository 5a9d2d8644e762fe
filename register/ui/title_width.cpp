#include "register/ui/title_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace tolvarin::ui {

int titleWidth(const QWidget& window) {
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarExtras;
}

void fitTitle(QWidget& window) { window.setMinimumWidth(std::max(window.minimumWidth(), titleWidth(window))); }

}  // namespace tolvarin::ui
