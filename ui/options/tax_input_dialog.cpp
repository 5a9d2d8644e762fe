/*
 * Builds the modal form that creates or edits one tax record: a name field, a rate field, and
 * enable and "on top" check boxes, filled from an existing record when one is passed. The caller
 * reads the values back through record() once the dialog is accepted. accept() is overridden so
 * that OK closes the dialog only after the rate text passes core::isValidTaxRate.
 */
#include "ui/options/tax_input_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/app/message_box.h"

namespace zentivo::ui {

CTaxInputDialog::CTaxInputDialog(QWidget* parent, const core::TaxRecord* existing)
    : QDialog(parent),
      name_(new QLineEdit(this)),
      rate_(new QLineEdit(this)),
      enable_(new QCheckBox(QStringLiteral("Enable"), this)),
      onTop_(new QCheckBox(QStringLiteral("Apply on top of other taxes?"), this)) {
  setObjectName(QStringLiteral("CTaxInputDialog"));
  setWindowTitle(existing != nullptr ? QStringLiteral("Tax Edit Dialog") : QStringLiteral("Tax Input Dialog"));
  name_->setObjectName(QStringLiteral("taxName"));
  rate_->setObjectName(QStringLiteral("taxRate"));
  enable_->setObjectName(QStringLiteral("taxEnable"));
  onTop_->setObjectName(QStringLiteral("taxOnTop"));

  auto* layout = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Name:"), name_);
  fields->addRow(QStringLiteral("Rate:"), rate_);
  layout->addLayout(fields);
  layout->addWidget(enable_);
  layout->addWidget(onTop_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CTaxInputDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CTaxInputDialog::reject);
  layout->addWidget(buttons);
  setMinimumWidth(250);

  // A new record starts enabled. An edited one keeps every stored flag, including a disabled
  // state.
  if (existing != nullptr) {
    name_->setText(QString::fromStdString(existing->name));
    rate_->setText(QString::fromStdString(existing->rateText));
    enable_->setChecked(existing->enabled);
    onTop_->setChecked(existing->onTopOfTaxes);
  } else {
    enable_->setChecked(true);
  }
}

// Reads the widgets as they stand, so it returns the current edits whether or not the dialog was
// accepted. The rate stays text and is not parsed here.
core::TaxRecord CTaxInputDialog::record() const {
  core::TaxRecord record;
  record.enabled = enable_->isChecked();
  record.name = name_->text().toStdString();
  record.rateText = rate_->text().toStdString();
  record.onTopOfTaxes = onTop_->isChecked();
  return record;
}

void CTaxInputDialog::accept() {
  // Only the rate is checked, so an empty name is accepted. Cancel goes through the base reject()
  // and skips this check.
  if (!core::isValidTaxRate(rate_->text().toStdString())) {
    showMessage(this, QString::fromLatin1(kInvalidRateMessage));
    return;  // the dialog stays open for a correction
  }
  QDialog::accept();
}

}  // namespace zentivo::ui
