#pragma once
// The buttons of the "Statistical ..." and "Mathematical ..." pages open their
// dialogs through this one function.
#include <string_view>

class QWidget;

namespace zentivo::ui::financial {
struct CalculatorSession;
class UserPrompts;
}  // namespace zentivo::ui::financial

namespace zentivo::ui::tools {

// Button ids: "averages", "correlation", "chi-squared", "primes", "random-numbers",
// "fibonacci", "arithmetic-series". Returns the dialog's result (QDialog::Accepted
// closes the sheet); without a dialog for the id, the not-implemented message.
int openPageTool(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts,
                 std::string_view buttonId);

}  // namespace zentivo::ui::tools
