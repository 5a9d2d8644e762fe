/*
 * Holds four strings set from outside and paints them on LCD glass: the number bottom right, the
 * memory indicator and memory text top left, and the annunciator top right. Each setter returns
 * early on an unchanged value, which avoids repaints and accessibility events that would otherwise
 * fire. setText and setAnnunciator also notify assistive tools, while setMemory only repaints.
 */
#include "ui/keypad/display_field.h"

#include <QAccessible>
#include <QPainter>

#include "ui/keypad/display_accessible.h"
#include "window_kit/font_scale.h"
#include "window_kit/skin/key_painter.h"

namespace zentivo::ui {

CDisplayField::CDisplayField(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("display"));
  // Clicks on the glass reach the window, which drags itself by any click.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // A function-local static runs its initializer once per process, on the first display built, so
  // the factory is installed only once.
  static const bool accessible = [] {
    QAccessible::installFactory(displayAccessibleFactory);
    return true;
  }();
  (void)accessible;
}

void CDisplayField::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
  // A screen reader hears the new number.
  QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameChanged);
}

void CDisplayField::setMemory(const QString& indicator, const QString& memoryText) {
  if (indicator == indicator_ && memoryText == memoryText_) return;
  indicator_ = indicator;
  memoryText_ = memoryText;
  update();
}

void CDisplayField::setAnnunciator(const QString& text) {
  if (text == annunciator_) return;
  annunciator_ = text;
  update();
  // Description is where the accessible interface reports the lamps, so a change of mode is
  // announced.
  QAccessibleEvent lampsChanged(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&lampsChanged);
}

QSize CDisplayField::sizeHint() const { return scaledToFont(QSize(270, 50)); }

void CDisplayField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  paintLcdWindow(painter, QRectF(rect()));
  // The text area is inset from the LCD frame by 8 px on each side, 4 px at the top and 3 px at
  // the bottom.
  const QRect glass = rect().adjusted(8, 4, -8, -3);
  const QColor ink(0x1b, 0x24, 0x18);

  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(scaledToFont(10));
  small.setBold(true);
  painter.setFont(small);
  painter.setPen(ink);
  painter.drawText(glass, Qt::AlignLeft | Qt::AlignTop, indicator_);
  painter.setPen(QColor(0x3a, 0x46, 0x34));
  // Shifted 14 px right so the memory text starts after the indicator instead of over it.
  painter.drawText(glass.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, memoryText_);
  painter.setPen(ink);
  painter.drawText(glass, Qt::AlignRight | Qt::AlignTop, annunciator_);

  QFont digits(QStringLiteral("DejaVu Sans Mono"));
  digits.setPixelSize(scaledToFont(27));
  digits.setBold(true);
  painter.setFont(digits);
  painter.setPen(ink);
  painter.drawText(glass, Qt::AlignRight | Qt::AlignBottom, text_);
}

}  // namespace zentivo::ui
