/*
 * Gives the main window its functions-button sheet and Ctrl+J. The overloads without prompts
 * create dialog prompts local to the call. Ctrl+J tries the session's reopen callback first, then
 * the last calculator id, and opens the sheet only when neither exists.
 */
#include "ui/financial/calculator_sheet.h"

#include "ui/financial/calculator_function_sheet.h"
#include "ui/financial/calculator_launch.h"
#include "ui/financial/user_prompts.h"

namespace zentivo::ui::financial {

void openCalculatorSheet(QWidget* parent, CalculatorSession& session) {
  DialogPrompts prompts;
  openCalculatorSheet(parent, session, prompts);
}

void openCalculatorSheet(QWidget* parent, CalculatorSession& session, UserPrompts& prompts) {
  CCalculatorFunctionSheet sheet(session, prompts, parent);
  sheet.exec();
}

void reopenLastScreen(QWidget* parent, CalculatorSession& session) {
  DialogPrompts prompts;
  reopenLastScreen(parent, session, prompts);
}

void reopenLastScreen(QWidget* parent, CalculatorSession& session, UserPrompts& prompts) {
  if (session.reopenLast) {
    const auto reopen = session.reopenLast;  // the dialog may record itself again
    reopen(parent, prompts);
    return;
  }
  if (session.lastCalculatorId.empty()) {
    openCalculatorSheet(parent, session, prompts);
    return;
  }
  // An unknown id here ends in the not-implemented message.
  runCalculator(parent, session, prompts, session.lastCalculatorId);
}

}  // namespace zentivo::ui::financial
