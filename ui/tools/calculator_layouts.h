#pragma once
// Every calculator of the catalogue opened in its layout: the generic dialog, the
// statistics and number tool layouts, the conversions, the weather indices and the
// shapes.
#include "catalogue/calculator_catalogue.h"

class QWidget;

namespace zentivo::ui::financial {
struct CalculatorSession;
class UserPrompts;
}  // namespace zentivo::ui::financial

namespace zentivo::ui::tools {

// Opens the entry modally and returns the dialog's result (QDialog::Accepted
// closes the sheet); Ctrl+J opens it again afterwards.
int openInLayout(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts,
                 const catalogue::Entry& entry);

// From now on the session opens every calculator in its layout.
void useCalculatorLayouts(financial::CalculatorSession& session);

}  // namespace zentivo::ui::tools
