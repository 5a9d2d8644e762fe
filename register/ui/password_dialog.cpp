/*
 * Builds the password dialog and makes its OK button run the PasswordGate check before the dialog
 * may close. The field hides its text, takes at most eight characters and starts with the gate's
 * initial text; a refused entry shows the gate's message and leaves the dialog open for another
 * try.
 */
#include "register/ui/password_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "register/ui/message.h"
#include "register/ui/title_width.h"

namespace tolvarin::ui {

CPasswordDlg::CPasswordDlg(PasswordGate gate, QWidget* parent)
    : QDialog(parent), gate_(gate), field_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("CPasswordDlg"));
  setWindowTitle(QStringLiteral("Enter Password / Entry point to Settings..."));
  field_->setObjectName(QStringLiteral("passwordField"));
  field_->setEchoMode(QLineEdit::Password);
  field_->setMaxLength(8);
  field_->setText(QString::fromStdString(PasswordGate::initialFieldText()));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CPasswordDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(QStringLiteral("Please enter your password:"), this);
  prompt->setBuddy(field_);
  layout->addWidget(prompt);
  layout->addWidget(field_);
  layout->addWidget(buttons);
  fitTitle(*this);
  field_->setFocus();
}

void CPasswordDlg::accept() {
  const PasswordCheck check = gate_.check(field_->text().toStdString());
  // The field is focused and its text selected, so the next typing replaces the refused entry.
  if (!check.accepted) {
    showRegisterMessage(this, QString::fromStdString(check.message));
    field_->setFocus();
    field_->selectAll();
    return;
  }
  QDialog::accept();
}

}  // namespace tolvarin::ui
