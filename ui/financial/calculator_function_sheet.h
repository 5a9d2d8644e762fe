#pragma once
// The sheet opened by the main window's functions button, titled "Calculator
// Function": the two financial pages, then the pages of later versions.
#include <QDialog>

class QTabWidget;

namespace zentivo::ui::financial {

struct CalculatorSession;
class UserPrompts;

class CCalculatorFunctionSheet : public QDialog {
  Q_OBJECT

 public:
  CCalculatorFunctionSheet(CalculatorSession& session, UserPrompts& prompts, QWidget* parent = nullptr);

  QTabWidget* pages() const { return pages_; }

 private:
  QTabWidget* pages_ = nullptr;
};

}  // namespace zentivo::ui::financial
