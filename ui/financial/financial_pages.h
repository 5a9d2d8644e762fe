#pragma once
// The pages of the "Calculator Function" sheet: the two financial pages and
// the pages whose calculators come in a later version.
#include <QWidget>
#include <string_view>

class QListWidget;

namespace zentivo::ui::financial {

struct CalculatorSession;
class UserPrompts;

// "Financial 1...": one button per frequent calculator.
class CFinaicalPP : public QWidget {
  Q_OBJECT

 public:
  CFinaicalPP(CalculatorSession& session, UserPrompts& prompts, QWidget* parent = nullptr);

 signals:
  // A calculator ended with OK: the sheet closes.
  void calculatorAccepted();

 private:
  CalculatorSession& session_;
  UserPrompts& prompts_;
};

// "Financial 2...": categories and their calculators; double-click opens one.
class CFinancialPP2 : public QWidget {
  Q_OBJECT

 public:
  CFinancialPP2(CalculatorSession& session, UserPrompts& prompts, QWidget* parent = nullptr);

  void selectCategory(int category);
  void openEntry(int entry);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void calculatorAccepted();

 private:
  CalculatorSession& session_;
  UserPrompts& prompts_;
  QListWidget* categories_ = nullptr;
  QListWidget* entries_ = nullptr;
};

// A page whose calculators are not in this version yet.
class CLaterVersionPage : public QWidget {
  Q_OBJECT

 public:
  explicit CLaterVersionPage(std::string_view pageCaption, QWidget* parent = nullptr);
};

}  // namespace zentivo::ui::financial
