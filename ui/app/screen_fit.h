#pragma once
// Keeping a window on the screen it is on.
#include <QPoint>
#include <QRect>

namespace zentivo::ui {

// The top-left corner that puts `window` inside `available` (or at its top-left corner
// when it is the larger), moving it as little as possible.
QPoint keptOnScreen(const QRect& window, const QRect& available);

}  // namespace zentivo::ui
