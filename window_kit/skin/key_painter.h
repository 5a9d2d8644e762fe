#pragma once
// Vector drawing of the skin: key caps, the machine's body and the LCD window.
// Everything is drawn with QPainter so it stays sharp at any device pixel ratio.
#include <QRectF>
#include <QString>

#include "window_kit/skin/key_style.h"

class QPainter;

namespace zentivo::ui {

void paintKeyCap(QPainter& painter, const QRectF& bounds, KeyStyle style, KeyFace face, const QString& label,
                 bool enabled);

// The small lit lamp in the upper left corner of a latched key.
void paintKeyLamp(QPainter& painter, const QRectF& bounds);

// The calculator's housing: dark enamel with a soft top light; `radius` 0 for square corners.
void paintBody(QPainter& painter, const QRectF& bounds, qreal radius);

// The recessed green-grey liquid crystal window.
void paintLcdWindow(QPainter& painter, const QRectF& bounds);

}  // namespace zentivo::ui
