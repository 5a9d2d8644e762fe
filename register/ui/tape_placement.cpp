/*
 * Places the tape window and the key pad. placeTapeWindow uses the placement stored in
 * tolvarin.ini when it overlaps some screen, and otherwise places it from defaultPlacement, or
 * side by side with the pad when the two do not fit one above the other. storeTapePlacement writes
 * the normal geometry and a show command back to the same file, and only when the file was read
 * without a problem. frameMargins and keyPadPlace work out the pad's inside position from the two
 * windows' frames.
 */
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

// A rect only partly on a screen's available area is enough.
bool onSomeScreen(const QRect& rect) {
  const auto screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(),
                     [&rect](const QScreen* screen) { return screen->availableGeometry().intersects(rect); });
}

}  // namespace

void placeTapeWindow(QWidget& tape, QSize keyPad) {
  const auto ini = readRegisterIni(registerIniPath());
  // A missing file or an unparsable value gives no stored placement and falls through to the
  // default.
  const auto stored = ini ? parsePlacement(ini->getString(kPlacementSection, kPlacementKey)) : std::nullopt;
  if (stored) {
    const QRect rect(stored->left, stored->top, stored->width(), stored->height());
    if (onSomeScreen(rect)) {
      // The geometry is set before showMaximized so that it is the normal size kept under the
      // maximized one.
      tape.setGeometry(rect);
      if (stored->showCommand == kShowMaximized) tape.showMaximized();
      return;
    }
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const WindowPlacement first = defaultPlacement(keyPad.width(), keyPad.height(), area.width(), area.height());
  const int height = std::max(first.height(), tape.minimumHeight());
  // Example: area height 768, top 100, tape 300, pad 400: 800 > 768, so the windows go side by
  // side.
  if (first.top + height + keyPad.height() > area.height()) {
    // No room for the tape above the pad: the two side by side, centred, the tape on the left.
    // The tape narrows to leave the pad its room.
    constexpr int kFramesAndGap = 40;
    // Example: area width 1024, pad 600: 1024 - 600 - 40 = 384, narrowed further to first.width()
    // if that is smaller, but never below the tape's minimum width.
    const int tapeWidth =
        std::max(tape.minimumWidth(), std::min(first.width(), area.width() - keyPad.width() - kFramesAndGap));
    const int tapeHeight = std::max(tape.minimumHeight(), std::min(keyPad.height(), area.height() - 60));
    // Centres tape, gap and pad together, clamped at 0 when they are wider than the area.
    const int left = std::max(0, (area.width() - tapeWidth - keyPad.width() - kFramesAndGap) / 2);
    tape.setGeometry(area.left() + left, area.top() + 30, tapeWidth, tapeHeight);
    return;
  }
  tape.setGeometry(area.left() + first.left, area.top() + first.top, first.width(), height);
}

void storeTapePlacement(const QWidget& tape) {
  // When maximized, the normal geometry is stored, so the window restores to its own size.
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
  // Example: frame at (0,0) and inside at (8,30) give left 8 and top 30.
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

QPoint keyPadPlace(const QRect& tapeInside, QMargins tapeFrame, QMargins padFrame, QSize pad) {
  // A null frame is copied from the other window's.
  if (tapeFrame.isNull()) tapeFrame = padFrame;
  if (padFrame.isNull()) padFrame = tapeFrame;
  const QRect tape = tapeInside.marginsAdded(tapeFrame);
  const int padFrameWidth = padFrame.left() + pad.width() + padFrame.right();
  // Example: tape frame left 100, width 400, pad frame width 300: frameLeft = 100 + 50 = 150.
  const int frameLeft = tape.left() + (tape.width() - padFrameWidth) / 2;
  // QRect::bottom is the last row, so + 1 puts the pad's frame on the first row below the tape's.
  return {frameLeft + padFrame.left(), tape.bottom() + 1 + padFrame.top()};
}

QPoint keyPadPlace(const QRect& tapeInside, QMargins tapeFrame, QMargins padFrame, QSize pad, const QRect& available) {
  const QPoint below = keyPadPlace(tapeInside, tapeFrame, padFrame, pad);
  if (tapeFrame.isNull()) tapeFrame = padFrame;
  if (padFrame.isNull()) padFrame = tapeFrame;
  const QSize padOuter(padFrame.left() + pad.width() + padFrame.right(), padFrame.top() + pad.height() + padFrame.bottom());
  // below.y() - padFrame.top() is the pad frame's top; the pad is kept below when its frame ends
  // on or above the available area's last row.
  if (below.y() - padFrame.top() + padOuter.height() <= available.bottom() + 1) return below;
  // At large scale or fonts the pair is taller than the screen: side by side.
  const QRect tape = tapeInside.marginsAdded(tapeFrame);
  const bool roomRight = tape.right() + padOuter.width() <= available.right();
  const bool roomLeft = tape.left() - padOuter.width() >= available.left();
  // A screen too small for either way keeps the pad below, where it does not cover the tape.
  if (!roomRight && !roomLeft) return below;
  const int frameLeft = roomRight ? tape.right() + 1 : tape.left() - padOuter.width();
  // The max keeps the upper bound at or above the lower one when the pad is taller or wider than
  // the area, as std::clamp requires.
  const int frameTop = std::clamp(tape.top(), available.top(), std::max(available.top(), available.bottom() + 1 - padOuter.height()));
  const int left = std::clamp(frameLeft, available.left(), std::max(available.left(), available.right() + 1 - padOuter.width()));
  return {left + padFrame.left(), frameTop + padFrame.top()};
}

}  // namespace tolvarin::ui
