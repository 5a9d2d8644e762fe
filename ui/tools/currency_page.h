#pragma once
// "Currency...": the currency list of the state file, its rates, and conversions
// that go to the main display and tape.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace zentivo::ui::financial {
class UserPrompts;
}

namespace zentivo::ui::tools {

class ToolPagesHost;

class CProPageCurrency : public QWidget {
  Q_OBJECT

 public:
  CProPageCurrency(ToolPagesHost& host, financial::UserPrompts& prompts, QWidget* parent = nullptr);

  void addCurrency();
  void deleteCurrency();
  void saveRate();
  void convert();
  void takeResult();
  void takeDisplay();
  void insertIntoDisplay();
  void printToTape();

 private:
  void fillList(int selected);
  void showRate();

  ToolPagesHost& host_;
  financial::UserPrompts& prompts_;
  QLineEdit* name_ = nullptr;
  QComboBox* currencies_ = nullptr;
  QLineEdit* rate_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QLabel* result_ = nullptr;
  bool hasResult_ = false;
  double resultValue_ = 0.0;
};

}  // namespace zentivo::ui::tools
