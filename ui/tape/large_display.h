#pragma once
// The large display of the tape window: the display text again, in Arial 45 pixels,
// weight 600, on the LCD glass, cut with "..." when it does not fit.
#include <QWidget>

namespace zentivo::ui {

class LargeDisplay : public QWidget {
  Q_OBJECT
 public:
  explicit LargeDisplay(QWidget* parent = nullptr);
  void setText(const QString& text);
  QString text() const { return text_; }
  // The text as drawn, after cutting to the width.
  QString shownText() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int fittingCharacters() const;
  QString text_;
};

}  // namespace zentivo::ui
