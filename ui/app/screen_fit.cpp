/*
 * Computes window positions that stay inside a screen's available area; keptWithin clamps one
 * axis, and the other functions build a wanted rectangle and pass it through keptOnScreen.
 */
#include "ui/app/screen_fit.h"

#include <algorithm>

namespace zentivo::ui {
namespace {

// Clamps the start so the span ends no later than the area's end, then no earlier than its start:
// start 1900 with length 400 in an area of 0..1920 gives 1520.
int keptWithin(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint keptOnScreen(const QRect& window, const QRect& available) {
  return {keptWithin(window.x(), window.width(), available.x(), available.width()),
          keptWithin(window.y(), window.height(), available.y(), available.height())};
}

QPoint centredPair(QSize upper, QSize lower, const QRect& available) {
  const QSize pair(std::max(upper.width(), lower.width()), upper.height() + lower.height());
  const QRect centred(available.x() + (available.width() - pair.width()) / 2,
                      available.y() + (available.height() - pair.height()) / 2, pair.width(), pair.height());
  const QPoint corner = keptOnScreen(centred, available);
  // The upper window is centred over the wider of the two windows, so it shifts right by half the
  // width difference.
  return {corner.x() + (pair.width() - upper.width()) / 2, corner.y()};
}

QRect besideWindow(const QRect& owner, QSize wanted, int narrowest, const QRect& available) {
  const QSize size = wanted.boundedTo(available.size());
  // right() is the last pixel column: an owner at 1000..1399 on a 0..1919 area leaves 520 to the
  // right and 1000 to the left, so a 760-wide window goes to x = 240.
  const int roomRight = available.right() - owner.right();
  const int roomLeft = owner.left() - available.left();
  int left = 0;
  int width = size.width();
  if (roomRight >= width) {
    left = owner.right() + 1;
  } else if (roomLeft >= width) {
    left = owner.left() - width;
  } else {
    width = std::min(width, std::max(std::max(roomRight, roomLeft), narrowest));
    left = roomRight >= roomLeft ? owner.right() + 1 : owner.left() - width;
  }
  const QRect placed(left, owner.top(), width, size.height());
  return {keptOnScreen(placed, available), placed.size()};
}

bool tapeFitsBelow(QSize keypad, QSize tape, const QRect& available) {
  return keypad.height() + tape.height() <= available.height();
}

QRect dockedTape(const QRect& keypad, QSize tape, const QRect& available) {
  if (tapeFitsBelow(keypad.size(), tape, available)) {
    const QRect below(keypad.x() + (keypad.width() - tape.width()) / 2, keypad.bottom() + 1, tape.width(),
                      tape.height());
    // Only the horizontal position is clamped; the tape's top stays directly under the keypad.
    return {QPoint(keptOnScreen(below, available).x(), below.y()), tape};
  }
  constexpr int kNarrowestTape = 200;
  return besideWindow(keypad, QSize(tape.width(), std::min(tape.height(), available.height())), kNarrowestTape,
                      available);
}

}  // namespace zentivo::ui
