#include "ui/financial/dialog_fit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace zentivo::ui::financial {
namespace {

QRect availableArea(const QWidget* widget) {
  const QScreen* screen = widget->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The frame a window manager draws: its sides and its title bar.
constexpr int kFrameSides = 16;

}  // namespace

int titleWidth(const QWidget* window, const QString& title) {
  // Title bars often use a bold face; the icon and the three buttons take about
  // five title heights.
  QFont font = window->font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + 5 * (metrics.height() + 8);
}

void fitWidthToTitle(QWidget* window) {
  const int wanted = std::min(titleWidth(window, window->windowTitle()), availableArea(window).width() - kFrameSides);
  // A strut in the layout, not the window's own minimum: a set minimum would stop
  // the layout from widening the window for its contents.
  auto* column = qobject_cast<QBoxLayout*>(window->layout());
  if (column != nullptr && (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop)) {
    const auto margins = column->contentsMargins();
    column->addStrut(wanted - margins.left() - margins.right());
  } else if (window->minimumWidth() < wanted) {
    window->setMinimumWidth(wanted);
  }
}

int widestFieldWidth(const QWidget* field) { return availableArea(field).width() / 2; }

void keepOnScreen(QWidget* window) {
  const QRect area = availableArea(window);
  const int widest = area.width() - kFrameSides;
  if (window->width() > widest) window->resize(widest, window->height());
  const QRect frame = window->frameGeometry();
  QPoint corner = frame.topLeft();
  corner.setX(std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
  corner.setY(std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
  if (corner != frame.topLeft()) window->move(corner);
}

}  // namespace zentivo::ui::financial
