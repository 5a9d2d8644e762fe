#pragma once
// What the main window needs of the calculator windows: the sheet behind its
// functions button and Ctrl+J. The session lives as long as the window.
#include "ui/financial/calculator_session.h"

class QWidget;

namespace zentivo::ui::financial {

class UserPrompts;

// Opens the "Calculator Function" sheet modally.
void openCalculatorSheet(QWidget* parent, CalculatorSession& session);
void openCalculatorSheet(QWidget* parent, CalculatorSession& session, UserPrompts& prompts);

// Ctrl+J: the calculator used last, or the sheet when none was used yet.
void reopenLastScreen(QWidget* parent, CalculatorSession& session);
void reopenLastScreen(QWidget* parent, CalculatorSession& session, UserPrompts& prompts);

}  // namespace zentivo::ui::financial
