#pragma once
// The scientific key block beside the adding-machine keys. Every click is reported as
// the operation of the key the slot shows; SHIFT swaps the paired slots. The active
// angle mode, SHIFT and the exponent display stay latched with their lamp lit.
#include <QList>
#include <QWidget>

#include "parser/angle_mode.h"

namespace zentivo::ui {

class SkinButton;

class CScientificKeypad : public QWidget {
  Q_OBJECT
 public:
  explicit CScientificKeypad(QWidget* parent = nullptr);

  void setShifted(bool shifted);
  bool shifted() const { return shifted_; }
  void setAngleMode(parser::AngleMode mode);
  void setExponentDisplay(bool on);

  // The button now sending `operation` ("SIN", "A", ...); none while its slot shows
  // the other key of a pair.
  SkinButton* buttonFor(const QString& operation) const;

 signals:
  void keyClicked(const QString& operation);

 private:
  void latch(const char* operation, bool on);

  QList<SkinButton*> buttons_;
  bool shifted_ = false;
};

}  // namespace zentivo::ui
