/*
 * Draws the program icon at four pixel sizes on a grid of sixteen units, so each size is the same
 * picture scaled.
 */
#include "ui/app/program_icon.h"

#include <QPainter>
#include <QPixmap>

#include "window_kit/skin/key_painter.h"

namespace zentivo::ui {
namespace {

QPixmap drawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // Every coordinate is in sixteenths of the side: at 16 pixels a unit is one pixel, and at 64 it
  // is four.
  const qreal unit = size / 16.0;
  paintBody(painter, QRectF(unit, 0.5, size - 2 * unit, size - 1.0), 2 * unit);
  paintLcdWindow(painter, QRectF(2.5 * unit, 1.5 * unit, size - 5 * unit, 4 * unit));
  // Three rows of keys, the last key amber like the total key.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const bool total = row == 2 && column == 2;
      // Keys start 2.5 units in and are 3.8 units apart across and 2.8 apart down, so the last
      // column ends at 13.1 units and the last row at 14.8, inside the body.
      const QRectF key(2.5 * unit + column * 3.8 * unit, 7 * unit + row * 2.8 * unit, 3 * unit, 2.2 * unit);
      painter.fillRect(key, total ? QColor(0xe8, 0x8a, 0x2c) : QColor(0xf0, 0xe9, 0xd4));
    }
  }
  return pixmap;
}

}  // namespace

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(drawIcon(size));
  return icon;
}

}  // namespace zentivo::ui
