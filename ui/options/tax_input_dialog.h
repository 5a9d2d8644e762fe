#pragma once
// "Tax Input Dialog" (titled "Tax Edit Dialog" for an existing record): name, rate,
// enable and "apply on top"; "OK" refuses a rate that is not a plain decimal number.
#include <QDialog>

#include "core/tax_table.h"

class QCheckBox;
class QLineEdit;

namespace zentivo::ui {

inline constexpr const char* kInvalidRateMessage = "Rate value is invalid";

class CTaxInputDialog : public QDialog {
  Q_OBJECT
 public:
  // `existing` fills the fields and switches the title to editing.
  explicit CTaxInputDialog(QWidget* parent, const core::TaxRecord* existing = nullptr);
  core::TaxRecord record() const;

  void accept() override;

 private:
  QLineEdit* name_;
  QLineEdit* rate_;
  QCheckBox* enable_;
  QCheckBox* onTop_;
};

}  // namespace zentivo::ui
