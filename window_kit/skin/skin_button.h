#pragma once
// A keypad button drawn by the skin, named by its resource name ("ADD", "TAX", ...).
// It shows the up face, the mouse-over face or the pressed face; a latched button (the
// active angle mode, SHIFT) stays pressed and lights its lamp.
#include <QAbstractButton>

#include "window_kit/skin/key_style.h"

namespace zentivo::ui {

class SkinButton : public QAbstractButton {
  Q_OBJECT
 public:
  SkinButton(const QString& resourceName, const QString& label, QWidget* parent = nullptr);
  // A button whose face is given by its role rather than its resource name.
  SkinButton(const QString& resourceName, const QString& label, KeyStyle style, QWidget* parent = nullptr);

  QString resourceName() const { return objectName(); }
  KeyFace face() const;
  void setLatched(bool latched);
  bool latched() const { return latched_; }
  QSize sizeHint() const override;

 protected:
  void nextCheckState() override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  KeyStyle style_;
  bool hovered_ = false;
  bool latched_ = false;
};

}  // namespace zentivo::ui
