/*
 * Builds the clerk logon dialog: one radio button per clerk, a masked password field, and OK and
 * Cancel. OK runs accept, which passes the checked clerk and the typed password to ClerkLogon and
 * closes the dialog only when the check passes. Otherwise it shows the check's message and keeps
 * the dialog open, with the password selected for retyping.
 */
#include "register/ui/clerk_logon_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "register/ui/message.h"
#include "register/ui/title_width.h"

namespace tolvarin::ui {

CClerkLogonDlg::CClerkLogonDlg(const std::array<std::int32_t, kClerkCount>& clerkPasswords, QWidget* parent)
    : QDialog(parent), logon_(clerkPasswords), clerks_(new QButtonGroup(this)), field_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("CClerkLogonDlg"));
  setWindowTitle(QStringLiteral("Log onto VemoPOS..."));
  auto* radios = new QGridLayout;
  for (int clerk = 1; clerk <= kClerkCount; ++clerk) {
    auto* radio = new QRadioButton(QStringLiteral("Clerk%1").arg(clerk), this);
    radio->setObjectName(QStringLiteral("clerk%1").arg(clerk));
    // The button's id is the clerk number, which accept reads back through checkedId.
    clerks_->addButton(radio, clerk);
    // Two columns: clerks 1 and 2 on row 0, clerks 3 and 4 on row 1, and so on.
    radios->addWidget(radio, (clerk - 1) / 2, (clerk - 1) % 2);
  }
  // Clerk 1 starts checked, so some clerk is checked from the start.
  clerks_->button(1)->setChecked(true);
  field_->setObjectName(QStringLiteral("passwordField"));
  field_->setEchoMode(QLineEdit::Password);
  field_->setMaxLength(8);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // OK goes to the overriding accept, so the password is checked before the dialog closes; Cancel
  // closes it at once.
  connect(buttons, &QDialogButtonBox::accepted, this, &CClerkLogonDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(radios);
  layout->addWidget(new QLabel(QStringLiteral("Please enter your password:"), this));
  layout->addWidget(field_);
  layout->addWidget(buttons);
  fitTitle(*this);
  field_->setFocus();
}

void CClerkLogonDlg::accept() {
  logon_.selectClerk(clerks_->checkedId());
  const PasswordCheck check = logon_.check(field_->text().toStdString());
  if (!check.accepted) {
    showRegisterMessage(this, QString::fromStdString(check.message));
    field_->setFocus();
    field_->selectAll();
    return;
  }
  QDialog::accept();
}

}  // namespace tolvarin::ui
