#pragma once
// The calculator's display: the number on LCD glass, with the memory indicator and
// the small memory window ("%f M") in its upper left corner.
#include <QWidget>

namespace zentivo::ui {

class CDisplayField : public QWidget {
  Q_OBJECT
 public:
  explicit CDisplayField(QWidget* parent = nullptr);
  void setText(const QString& text);
  void setMemory(const QString& indicator, const QString& memoryText);
  // The small mode text in the upper right corner ("DEG"); empty hides it.
  void setAnnunciator(const QString& text);
  QString annunciator() const { return annunciator_; }
  QString text() const { return text_; }
  QString memoryIndicator() const { return indicator_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QString indicator_;
  QString memoryText_;
  QString annunciator_;
};

}  // namespace zentivo::ui
