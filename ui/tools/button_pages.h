#pragma once
// The sheet's pages that are rows of buttons: "Statistical ...", "Unit
// Conversions...", "Geometric ..." and "Mathematical ...", each drawn from the
// catalogue's buttons of its page.
#include <QWidget>

#include "catalogue/calculator_catalogue.h"

namespace zentivo::ui::financial {
struct CalculatorSession;
class UserPrompts;
}  // namespace zentivo::ui::financial

namespace zentivo::ui::tools {

// A page of buttons, one under the other, then `reservedRows` disabled
// "Reserved for future use" buttons.
class CButtonPage : public QWidget {
  Q_OBJECT

 public:
  CButtonPage(catalogue::Page page, financial::CalculatorSession& session, financial::UserPrompts& prompts,
              int reservedRows = 0, QWidget* parent = nullptr);

 signals:
  // A dialog ended with OK: the sheet closes.
  void calculatorAccepted();
};

class CProPageStatistic : public CButtonPage {
  Q_OBJECT
 public:
  CProPageStatistic(financial::CalculatorSession& session, financial::UserPrompts& prompts, QWidget* parent = nullptr);
};

class CPropageUnitConversion : public CButtonPage {
  Q_OBJECT
 public:
  CPropageUnitConversion(financial::CalculatorSession& session, financial::UserPrompts& prompts,
                         QWidget* parent = nullptr);
};

class CProPageGeometric : public CButtonPage {
  Q_OBJECT
 public:
  CProPageGeometric(financial::CalculatorSession& session, financial::UserPrompts& prompts, QWidget* parent = nullptr);
};

class CProPageMathematical : public CButtonPage {
  Q_OBJECT
 public:
  CProPageMathematical(financial::CalculatorSession& session, financial::UserPrompts& prompts,
                       QWidget* parent = nullptr);
};

}  // namespace zentivo::ui::tools
