/*
 * Paints the display text right-aligned on the LCD glass. The text is cut to the number of
 * average-width characters that fit between the two glass paddings. setText repaints only when the
 * text actually changes.
 */
#include "ui/tape/large_display.h"

#include <QFontMetrics>
#include <QPainter>

#include "window_kit/skin/key_painter.h"
#include "ui/tape/large_display_text.h"

namespace zentivo::ui {
namespace {
constexpr int kGlassPadding = 10;

QFont largeDisplayFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(45);
  font.setWeight(QFont::DemiBold);  // 600
  return font;
}
}  // namespace

LargeDisplay::LargeDisplay(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("largeDisplay"));
  setFont(largeDisplayFont());
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LargeDisplay::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

int LargeDisplay::fittingCharacters() const {
  // The average width is at least 1, which avoids division by zero. For example, width 260 with an
  // average of 25 gives (260 - 20) / 25 = 9 characters. Widths narrower than the padding give 0.
  const int average = std::max(1, QFontMetrics(font()).averageCharWidth());
  return std::max(0, (width() - 2 * kGlassPadding) / average);
}

QString LargeDisplay::shownText() const { return fitLargeDisplayText(text_, fittingCharacters()); }

// The hint is 260 pixels wide, and 12 pixels taller than the font's line height.
QSize LargeDisplay::sizeHint() const { return {260, QFontMetrics(font()).height() + 12}; }

void LargeDisplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintLcdWindow(painter, QRectF(rect()));
  painter.setFont(font());
  painter.setPen(QColor(0x1b, 0x24, 0x18));
  // The text is inset by the same padding on each side that fittingCharacters subtracts.
  painter.drawText(rect().adjusted(kGlassPadding, 0, -kGlassPadding, 0), Qt::AlignRight | Qt::AlignVCenter, shownText());
}

}  // namespace zentivo::ui
