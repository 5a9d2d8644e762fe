#pragma once
// One dialog for every unit table: the unit choice, its factors, three boxes and
// the three conversion buttons, all driven by the table's data.
#include <QDialog>
#include <vector>

#include "calculators/calculator.h"
#include "tools/unit_conversion.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zentivo::ui::financial {
class UserPrompts;
}

namespace zentivo::ui::tools {

class CUnitConversionDialog : public QDialog {
  Q_OBJECT

 public:
  CUnitConversionDialog(const zentivo::tools::UnitTable& table, financial::UserPrompts& prompts,
                        QWidget* parent = nullptr);

  void selectUnit(int row);
  void convertFrom(zentivo::tools::UnitBox box);
  std::string reportText(std::string_view lineEnd) const;

 private:
  std::vector<int> choices(zentivo::tools::UnitBox from) const;
  const zentivo::tools::UnitRow& row() const;

  const zentivo::tools::UnitTable& table_;
  calculators::CalculatorDescription calculator_;  // the table's, as `zentivo calc` runs it
  QComboBox* units_ = nullptr;
  QLabel* factors_ = nullptr;
  QLineEdit* boxes_[3] = {};
  QLabel* unitLabel_ = nullptr;
  QLabel* boxUnits_[3] = {};
  QPushButton* convertButtons_[3] = {};
};

}  // namespace zentivo::ui::tools
