#include "register/ui/tape_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "register/register_ini.h"
#include "register/window_placement.h"

namespace tolvarin::ui {
namespace {

constexpr int kShowNormal = 1;
constexpr int kShowMaximized = 3;

bool onSomeScreen(const QRect& rect) {
  const auto screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(),
                     [&rect](const QScreen* screen) { return screen->availableGeometry().intersects(rect); });
}

}  // namespace

void placeTapeWindow(QWidget& tape, QSize keyPad) {
  const auto ini = readRegisterIni(registerIniPath());
  const auto stored = ini ? parsePlacement(ini->getString(kPlacementSection, kPlacementKey)) : std::nullopt;
  if (stored) {
    const QRect rect(stored->left, stored->top, stored->width(), stored->height());
    if (onSomeScreen(rect)) {
      tape.setGeometry(rect);
      if (stored->showCommand == kShowMaximized) tape.showMaximized();
      return;
    }
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const WindowPlacement first = defaultPlacement(keyPad.width(), keyPad.height(), area.width(), area.height());
  tape.setGeometry(area.left() + first.left, area.top() + first.top, first.width(),
                   std::max(first.height(), tape.minimumHeight()));
}

void storeTapePlacement(const QWidget& tape) {
  const QRect rect = tape.isMaximized() ? tape.normalGeometry() : tape.geometry();
  const WindowPlacement placement{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(),
                                  tape.isMaximized() ? kShowMaximized : kShowNormal, 0};
  std::string problem;
  auto ini = readRegisterIni(registerIniPath(), &problem);
  // A file that was not read is not replaced: it may hold the master code.
  if (!ini || !problem.empty()) {
    qWarning("tolvarin: %s", problem.c_str());
    return;
  }
  ini->set(kPlacementSection, kPlacementKey, formatPlacement(placement));
  ini->save(registerIniPath());
}

QMargins frameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

QPoint keyPadPlace(const QRect& tapeInside, QMargins tapeFrame, QMargins padFrame, QSize pad) {
  if (tapeFrame.isNull()) tapeFrame = padFrame;
  if (padFrame.isNull()) padFrame = tapeFrame;
  const QRect tape = tapeInside.marginsAdded(tapeFrame);
  const int padFrameWidth = padFrame.left() + pad.width() + padFrame.right();
  const int frameLeft = tape.left() + (tape.width() - padFrameWidth) / 2;
  return {frameLeft + padFrame.left(), tape.bottom() + 1 + padFrame.top()};
}

}  // namespace tolvarin::ui
