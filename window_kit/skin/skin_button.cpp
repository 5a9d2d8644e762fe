#include "window_kit/skin/skin_button.h"

#include <QPainter>
#include <QPainterPath>

#include "window_kit/skin/key_painter.h"

namespace zentivo::ui {

SkinButton::SkinButton(const QString& resourceName, const QString& label, QWidget* parent)
    : SkinButton(resourceName, label, styleForResource(resourceName), parent) {}

SkinButton::SkinButton(const QString& resourceName, const QString& label, KeyStyle style, QWidget* parent)
    : QAbstractButton(parent), style_(style) {
  setObjectName(resourceName);
  setText(label);
  setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the display
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
}

KeyFace SkinButton::face() const {
  if (isDown() || latched_) return KeyFace::Down;
  if (hovered_) return KeyFace::Over;
  return KeyFace::Up;
}

QSize SkinButton::sizeHint() const { return {46, 34}; }

void SkinButton::setLatched(bool latched) {
  // A latching key is a toggle to assistive tools: they read its state as checked.
  setCheckable(true);
  setChecked(latched);
  if (latched == latched_) return;
  latched_ = latched;
  update();
}

// The owner latches the key after the click has run; the click itself changes nothing.
void SkinButton::nextCheckState() {}

void SkinButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintKeyCap(painter, QRectF(rect()), style_, face(), text(), isEnabled());
  if (latched_) paintKeyLamp(painter, QRectF(rect()));
}

void SkinButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void SkinButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

}  // namespace zentivo::ui
