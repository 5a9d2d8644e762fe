#pragma once
// Keeping a window on the screen it is on.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zentivo::ui {

// The top-left corner that puts `window` inside `available` (or at its top-left corner
// when it is the larger), moving it as little as possible.
QPoint keptOnScreen(const QRect& window, const QRect& available);

// The top-left corner of the upper of two windows, `upper` above `lower` and both
// centred on one line, that centres the pair in `available` (frames included in the
// sizes); the pair's top-left corner when it is larger than the area.
QPoint centredPair(QSize upper, QSize lower, const QRect& available);

// Where a window of size `wanted` goes beside `owner` without covering it: to its right,
// else to its left, else on the side with more room, narrowed to no less than
// `narrowest`; always inside `available`, with its top level with the owner's.
QRect besideWindow(const QRect& owner, QSize wanted, int narrowest, const QRect& available);

// Where the tape window goes by the keypad: centred below it when the pair fits the
// screen's height, else beside it (at large scale or on a short screen), no taller
// than the screen. Frames included in the sizes.
QRect dockedTape(const QRect& keypad, QSize tape, const QRect& available);

// Whether the keypad and the tape fit one above the other.
bool tapeFitsBelow(QSize keypad, QSize tape, const QRect& available);

}  // namespace zentivo::ui
