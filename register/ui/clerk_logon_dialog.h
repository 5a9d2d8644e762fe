#pragma once
// "Log onto VemoPOS...": the chosen clerk's password makes that clerk the register's.
#include <QDialog>
#include <array>

#include "register/password_gate.h"

class QButtonGroup;
class QLineEdit;

namespace tolvarin::ui {

class CClerkLogonDlg : public QDialog {
  Q_OBJECT
 public:
  CClerkLogonDlg(const std::array<std::int32_t, kClerkCount>& clerkPasswords, QWidget* parent = nullptr);
  int selectedClerk() const { return logon_.selectedClerk(); }
  QLineEdit* field() const { return field_; }
  QButtonGroup* clerks() const { return clerks_; }
  void accept() override;

 private:
  ClerkLogon logon_;
  QButtonGroup* clerks_;
  QLineEdit* field_;
};

}  // namespace tolvarin::ui
