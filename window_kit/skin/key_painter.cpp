#include "window_kit/skin/key_painter.h"

#include "window_kit/font_scale.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zentivo::ui {
namespace {
constexpr qreal kCapRadius = 5.0;
constexpr qreal kTravel = 1.5;  // how far a pressed key sinks

qreal labelPixelSize(const QString& label, const QRectF& cap) {
  // Long captions ("Copy All") get a smaller type than single symbols.
  // Tall keys (the plus bar) keep the type of a normal key.
  const qreal height = std::min(cap.height(), 34.0 * systemFontScale());
  const qreal base = height * (label.size() <= 2 ? 0.48 : 0.30);
  return std::max(8.0, base);
}
}  // namespace

void paintKeyCap(QPainter& painter, const QRectF& bounds, KeyStyle style, KeyFace face, const QString& label,
                 bool enabled) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const KeyColors colors = colorsFor(style, face);
  const bool down = face == KeyFace::Down;

  QRectF cap = bounds.adjusted(1.0, 1.0, -1.0, -1.0 - kTravel);
  if (down) cap.translate(0, kTravel);

  // Drop shadow: the key stands on the body until it is pressed.
  if (!down) {
    QPainterPath shadow;
    shadow.addRoundedRect(cap.translated(0, kTravel), kCapRadius, kCapRadius);
    painter.fillPath(shadow, QColor(0, 0, 0, 110));
  }

  QPainterPath capPath;
  capPath.addRoundedRect(cap, kCapRadius, kCapRadius);
  QLinearGradient fill(cap.topLeft(), cap.bottomLeft());
  fill.setColorAt(0.0, colors.top);
  fill.setColorAt(1.0, colors.bottom);
  painter.fillPath(capPath, fill);
  painter.setPen(QPen(colors.rim, 1.0));
  painter.drawPath(capPath);

  // A thin highlight along the top edge gives the cap its dished look.
  if (!down) {
    QPainterPath sheen;
    sheen.addRoundedRect(cap.adjusted(2.0, 1.5, -2.0, -cap.height() * 0.55), kCapRadius - 1.5, kCapRadius - 1.5);
    painter.fillPath(sheen, QColor(255, 255, 255, 38));
  }

  QFont font = painter.font();
  font.setFamily(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(static_cast<int>(labelPixelSize(label, cap)));
  painter.setFont(font);
  QColor ink = colors.label;
  if (!enabled) ink.setAlpha(90);
  painter.setPen(ink);
  painter.drawText(cap, Qt::AlignCenter, label);
  painter.restore();
}

void paintKeyLamp(QPainter& painter, const QRectF& bounds) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Sits on the sunken cap, so it moves down with it.
  const QRectF lamp(bounds.left() + 5.0, bounds.top() + 4.0 + kTravel, 5.0, 5.0);
  QRadialGradient glow(lamp.center(), lamp.width());
  glow.setColorAt(0.0, QColor(0xff, 0xf0, 0x9a));
  glow.setColorAt(1.0, QColor(0xf0, 0x90, 0x10));
  painter.setPen(QPen(QColor(0x5a, 0x30, 0x04), 0.8));
  painter.setBrush(glow);
  painter.drawEllipse(lamp);
  painter.restore();
}

void paintBody(QPainter& painter, const QRectF& bounds, qreal radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath body;
  body.addRoundedRect(bounds, radius, radius);
  QLinearGradient enamel(bounds.topLeft(), bounds.bottomLeft());
  enamel.setColorAt(0.0, QColor(0x4a, 0x4e, 0x54));
  enamel.setColorAt(0.08, QColor(0x3a, 0x3e, 0x44));
  enamel.setColorAt(1.0, QColor(0x23, 0x25, 0x29));
  painter.fillPath(body, enamel);
  painter.setPen(QPen(QColor(0x12, 0x13, 0x15), 1.0));
  painter.drawPath(body);
  painter.setPen(QPen(QColor(255, 255, 255, 30), 1.0));
  painter.drawLine(bounds.topLeft() + QPointF(radius + 1, 1.5), bounds.topRight() + QPointF(-radius - 1, 1.5));
  painter.restore();
}

void paintLcdWindow(QPainter& painter, const QRectF& bounds) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath bezel;
  bezel.addRoundedRect(bounds, 4, 4);
  painter.fillPath(bezel, QColor(0x15, 0x16, 0x18));
  const QRectF glass = bounds.adjusted(3, 3, -3, -3);
  QPainterPath glassPath;
  glassPath.addRoundedRect(glass, 2.5, 2.5);
  QLinearGradient lcd(glass.topLeft(), glass.bottomLeft());
  lcd.setColorAt(0.0, QColor(0xa9, 0xb5, 0x98));
  lcd.setColorAt(0.25, QColor(0xbd, 0xc9, 0xab));
  lcd.setColorAt(1.0, QColor(0xb0, 0xbc, 0x9e));
  painter.fillPath(glassPath, lcd);
  // Inner shadow along the top: the glass sits below the bezel.
  painter.setPen(QPen(QColor(0, 0, 0, 60), 2.0));
  painter.drawLine(glass.topLeft() + QPointF(2, 1), glass.topRight() + QPointF(-2, 1));
  painter.restore();
}

}  // namespace zentivo::ui
