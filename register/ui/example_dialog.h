#pragma once
// One example window: numbered steps and the tape they print. Every example is shown by
// this one window, filled from the example's data.
#include <QDialog>

#include "register/examples.h"

namespace tolvarin::ui {

class CExampleDlg : public QDialog {
  Q_OBJECT
 public:
  CExampleDlg(const Example& example, QWidget* parent);
};

}  // namespace tolvarin::ui
