#pragma once
// A keypad button drawn by the skin, named by its resource name ("ADD", "TAX", ...).
// It shows the up face, the mouse-over face or the pressed face.
#include <QAbstractButton>

#include "ui/skin/key_style.h"

namespace zentivo::ui {

class SkinButton : public QAbstractButton {
  Q_OBJECT
 public:
  SkinButton(const QString& resourceName, const QString& label, QWidget* parent = nullptr);

  QString resourceName() const { return objectName(); }
  KeyFace face() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  KeyStyle style_;
  bool hovered_ = false;
};

}  // namespace zentivo::ui
