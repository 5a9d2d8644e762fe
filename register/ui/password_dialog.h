#pragma once
// "Enter Password / Entry point to Settings...": the manager password or the master
// code lets the user on to the settings; a wrong one keeps the dialog open.
#include <QDialog>

#include "register/password_gate.h"

class QLineEdit;

namespace tolvarin::ui {

class CPasswordDlg : public QDialog {
  Q_OBJECT
 public:
  CPasswordDlg(PasswordGate gate, QWidget* parent = nullptr);
  QLineEdit* field() const { return field_; }
  void accept() override;

 private:
  PasswordGate gate_;
  QLineEdit* field_;
};

}  // namespace tolvarin::ui
