#pragma once
// "Schedule displayed...": a loan's payment schedule in its own window, with
// Print and "Save as File".
#include <QDialog>

#include "calculators/calculator.h"

namespace zentivo::ui::financial {

class UserPrompts;

class CScheduleDialog : public QDialog {
  Q_OBJECT

 public:
  // The record must outlive the dialog.
  CScheduleDialog(const calculators::CalculatorDescription& calculator,
                  const calculators::HistoryRecord& record, UserPrompts& prompts, QWidget* parent = nullptr);

  void print();
  void save();

 private:
  const calculators::CalculatorDescription& calculator_;
  const calculators::HistoryRecord& record_;
  UserPrompts& prompts_;
};

}  // namespace zentivo::ui::financial
