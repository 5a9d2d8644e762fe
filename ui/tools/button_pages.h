#pragma once
// The sheet's pages that are rows of buttons: "Statistical ...", "Unit
// Conversions...", "Geometric ..." and "Mathematical ...".
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace zentivo::ui::financial {
struct CalculatorSession;
class UserPrompts;
}  // namespace zentivo::ui::financial

namespace zentivo::ui::tools {

struct PageButton {
  std::string text;
  std::string id;  // the button's object name; empty for "Reserved for future use"
  std::function<int(QWidget* page)> open;  // the dialog's result; none for a disabled button
};

// A page of buttons, one under the other.
class CButtonPage : public QWidget {
  Q_OBJECT

 public:
  CButtonPage(const std::vector<PageButton>& buttons, QWidget* parent = nullptr);

 signals:
  // A dialog ended with OK: the sheet closes.
  void calculatorAccepted();
  // A button is about to open its dialog: how to open it again (Ctrl+J).
  void dialogOpening(const std::function<int(QWidget* parent)>& open);
};

class CProPageStatistic : public CButtonPage {
  Q_OBJECT
 public:
  CProPageStatistic(financial::CalculatorSession& session, financial::UserPrompts& prompts, QWidget* parent = nullptr);
};

class CPropageUnitConversion : public CButtonPage {
  Q_OBJECT
 public:
  CPropageUnitConversion(financial::UserPrompts& prompts, QWidget* parent = nullptr);
};

class CProPageGeometric : public CButtonPage {
  Q_OBJECT
 public:
  CProPageGeometric(financial::UserPrompts& prompts, QWidget* parent = nullptr);
};

class CProPageMathematical : public CButtonPage {
  Q_OBJECT
 public:
  CProPageMathematical(financial::CalculatorSession& session, financial::UserPrompts& prompts,
                       QWidget* parent = nullptr);
};

}  // namespace zentivo::ui::tools
