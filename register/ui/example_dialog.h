#pragma once
// One example window: numbered steps and the tape they print. Every example is shown by
// this one window, filled from the example's data.
#include <QDialog>

class QPushButton;
class QScrollArea;

#include "register/examples.h"

namespace tolvarin::ui {

class CExampleDlg : public QDialog {
  Q_OBJECT
 public:
  CExampleDlg(const Example& example, QWidget* parent);

  // Its whole content's size, but no taller than `most` (the rest then scrolls).
  void fitHeight(int most);

 private:
  QScrollArea* body_;
  QPushButton* close_;
};

}  // namespace tolvarin::ui
