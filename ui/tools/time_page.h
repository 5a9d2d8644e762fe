/*
 * Declares the time tool page. It has public slots for its buttons and radio groups. It keeps
 * pointers to its child widgets, which are read and rewritten on each calculation, and a reference
 * to the prompts used for error messages.
 */
#pragma once
// "Time...": elapsed time between two date-times and the decimal/standard time
// conversions, written into a coloured output field.
#include <QWidget>

#include "tools/time_calculator.h"

class QButtonGroup;
class QDateTimeEdit;
class QLineEdit;
class QSpinBox;
class QTextEdit;

namespace zentivo::ui::financial {
class UserPrompts;
}

namespace zentivo::ui::tools {

class CProPageTime : public QWidget {
  Q_OBJECT

 public:
  CProPageTime(financial::UserPrompts& prompts, QWidget* parent = nullptr);

  void calculateTime();
  void selectFunction(int function);
  void selectDirection(int direction);
  void convert();
  void clear();

  QTextEdit* output() const { return output_; }

 private:
  void showOutput(const zentivo::tools::TimeOutput& output);
  zentivo::tools::StandardTime standardFields() const;

  // Held by reference, so the prompts object must outlive the page.
  financial::UserPrompts& prompts_;
  QDateTimeEdit* start_ = nullptr;
  QDateTimeEdit* end_ = nullptr;
  QButtonGroup* functions_ = nullptr;
  QButtonGroup* directions_ = nullptr;
  QLineEdit* decimal_ = nullptr;
  // Days, hours, minutes, seconds, in that order.
  QSpinBox* standard_[4] = {};
  QTextEdit* output_ = nullptr;
};

}  // namespace zentivo::ui::tools
