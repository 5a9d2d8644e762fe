/*
 * Declares three Qt dialogs, each holding the calculator description it runs and pointers to child
 * widgets that Qt owns and the constructor creates. Each exposes its calculate action and a
 * reportText that writes the current inputs and results with a line ending the caller chooses.
 */
#pragma once
// The temperature, wind chill / heat index and shapes dialogs of the unit
// conversion and geometric pages.
#include <QDialog>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculator.h"

// Forward declarations are enough because the dialogs keep only pointers to these widgets.
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace zentivo::ui::financial {
class UserPrompts;
}

namespace zentivo::ui::tools {

// "Convert Fahrenheit to/from Celsius Temperatures...".
class CTemperatureDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CTemperatureDialog(financial::UserPrompts& prompts, QWidget* parent = nullptr);

  void convert();
  // lineEnd is "\n" for printing and "\r\n" for saved files, as the shared report row passes them.
  std::string reportText(std::string_view lineEnd) const;

 private:
  calculators::CalculatorDescription calculator_;
  QLineEdit* temperature_ = nullptr;
  // Each button's id is its scale option index.
  QButtonGroup* scale_ = nullptr;
  QLabel* resultLabel_ = nullptr;
  QLabel* result_ = nullptr;
  QTableWidget* table_ = nullptr;
};

// "Calculate Wind Chill Index" and "Heat Index".
class CWindChillDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CWindChillDialog(financial::UserPrompts& prompts, QWidget* parent = nullptr);

  void computeWindChill();
  void computeHeatIndex();
  std::string reportText(std::string_view lineEnd) const;

 private:
  std::vector<int> windChoices() const;
  std::vector<int> heatChoices() const;

  calculators::CalculatorDescription windChill_;
  calculators::CalculatorDescription heatIndex_;
  QComboBox* windTemperature_ = nullptr;
  QComboBox* windSpeed_ = nullptr;
  QLineEdit* windChillResult_ = nullptr;
  QComboBox* heatTemperature_ = nullptr;
  QComboBox* humidity_ = nullptr;
  QLabel* heatIndexResult_ = nullptr;
};

// "Area & Volume of Common Shapes...".
class CShapesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CShapesDialog(financial::UserPrompts& prompts, QWidget* parent = nullptr);

  // shape is an index into domain::shapes().
  void selectShape(int shape);
  void calculate();
  std::string reportText(std::string_view lineEnd) const;

 private:
  std::vector<std::string> inputTexts() const;

  calculators::CalculatorDescription calculator_;  // the shape chosen
  QComboBox* shapes_ = nullptr;
  QLabel* picture_ = nullptr;
  std::vector<QLabel*> inputLabels_;
  // Always three inputs and two results, whatever the shape.
  std::vector<QLineEdit*> inputs_;
  std::vector<QLabel*> resultLabels_;
  std::vector<QLineEdit*> results_;
};

}  // namespace zentivo::ui::tools
