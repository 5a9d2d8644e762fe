#pragma once
// The sheet opened by the main window's functions button, titled "Calculator
// Function": the two financial pages, then the pages of later versions.
#include <QDialog>
#include <functional>

class QTabWidget;

namespace zentivo::ui::financial {

struct CalculatorSession;
class UserPrompts;

class CCalculatorFunctionSheet : public QDialog {
  Q_OBJECT

 public:
  // Adds the pages after the two financial ones.
  using LaterPages = std::function<void(QTabWidget* pages)>;

  CCalculatorFunctionSheet(CalculatorSession& session, UserPrompts& prompts, QWidget* parent = nullptr);
  CCalculatorFunctionSheet(CalculatorSession& session, UserPrompts& prompts, const LaterPages& laterPages,
                           QWidget* parent = nullptr);

  QTabWidget* pages() const { return pages_; }

 private:
  QTabWidget* pages_ = nullptr;
};

}  // namespace zentivo::ui::financial
