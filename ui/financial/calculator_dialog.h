#pragma once
// The one dialog that shows any calculator description: labelled inputs, the
// drop-down lists standing for the radio groups, Calculate, the result fields,
// the schedule, the result history, Print, Save, OK and Done.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "calculators/calculator.h"
#include "calculators/report_files.h"
#include "calculators/result_history.h"
#include "ui/financial/field_group_editor.h"

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zentivo::ui::financial {

class UserPrompts;

class CCalculatorDialog : public QDialog {
  Q_OBJECT

 public:
  // The history outlives the dialog: closing and reopening keeps it.
  // A field group, when given, stands for the fields it edits.
  CCalculatorDialog(calculators::CalculatorDescription calculator, calculators::ResultHistory& history,
                    UserPrompts& prompts, QWidget* parent = nullptr, const FieldGroupFactory& fieldGroup = {});

  // Fills the inputs (the state block's last inputs when there is no history).
  void showInputs(const calculators::CalculationInputs& inputs);
  // What the fields held at the last Calculate of this opening, found fields included.
  const std::optional<calculators::CalculationInputs>& lastCalculatedInputs() const { return lastCalculated_; }

  // The buttons.
  bool calculate();
  void showPreviousResult();
  void showNextResult();
  void print();
  void save();
  void showPaymentSchedule();

 private:
  void buildInputs(QFormLayout* form, const FieldGroupFactory& fieldGroup);
  void buildResults(QFormLayout* form);
  QPushButton* buildCalculateButton();
  QLayout* buildButtonRows();
  QWidget* buildFormatChoice();

  std::vector<std::string> fieldTexts() const;
  void setFieldTexts(const std::vector<std::string>& texts);
  void setFieldText(std::size_t field, const std::string& text);
  void chooseOption(std::size_t group, int option);
  void showChoices();
  void showRecord(const calculators::HistoryRecord& record);
  void showResult(const calculators::HistoryRecord& record);
  void updateHistoryButtons();
  const calculators::HistoryRecord* recordOnShow() const;
  void clearResult();
  void focusField(std::size_t field);
  calculators::ReportFormat chosenFormat() const;

  calculators::CalculatorDescription calculator_;
  calculators::ResultHistory& history_;
  UserPrompts& prompts_;
  std::vector<int> choices_;
  std::vector<double> keptList_;  // cash flows and the like, kept while the dialog is open
  std::vector<QWidget*> fieldEditors_;  // a QLineEdit, or a QDateEdit for dates, or the field group
  std::vector<QComboBox*> choiceLists_;
  std::vector<QPushButton*> choiceButtons_;  // a list's own calculate button, or null
  std::vector<QLineEdit*> resultFields_;
  QListWidget* scheduleList_ = nullptr;
  QPushButton* previousButton_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  QButtonGroup* formatButtons_ = nullptr;
  // A calculator that keeps no history still shows, prints and saves its last result.
  std::optional<calculators::HistoryRecord> unkeptRecord_;
  std::optional<calculators::CalculationInputs> lastCalculated_;
  // False once a refused Calculate has cleared the result: the fields no longer
  // match any record, so Print and Save act as before a first result.
  bool resultOnShow_ = true;
};

}  // namespace zentivo::ui::financial
