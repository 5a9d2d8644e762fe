#pragma once
// Options page "Calculator Modes": emulation, % key, tape size action, tape only,
// the cash register button and the external keypad model.
#include <QWidget>

#include "ui/options/calculator_options.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace zentivo::ui {

class CCalculatorvsAddingMachinePP : public QWidget {
  Q_OBJECT
 public:
  explicit CCalculatorvsAddingMachinePP(const CalculatorOptions& options, QWidget* parent = nullptr);
  void store(CalculatorOptions& options) const;

 private:
  void onEmulationChosen(int mode);

  QButtonGroup* emulation_;
  QButtonGroup* percentMode_;
  QButtonGroup* tapeSizeAction_;
  QCheckBox* tapeOnly_;
  QComboBox* keypadModel_;
};

}  // namespace zentivo::ui
