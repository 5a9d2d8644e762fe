#pragma once
// The layouts of the statistics calculators and the number tools: the generic
// dialog with the sample entry for the averages and the regression, and the
// number tool dialog for the primes, random numbers, Fibonacci and series.
#include <optional>
#include <string_view>

#include "catalogue/calculator_catalogue.h"

class QWidget;

namespace zentivo::ui::financial {
struct CalculatorSession;
class UserPrompts;
}  // namespace zentivo::ui::financial

namespace zentivo::ui::tools {

// Opens the entry modally and returns the dialog's result (QDialog::Accepted when
// it ended with OK, which closes the sheet); none when its layout is another one.
std::optional<int> openStatisticsOrNumberTool(QWidget* parent, financial::CalculatorSession& session,
                                              financial::UserPrompts& prompts, const catalogue::Entry& entry);

// The same by calculator id ("statistics-average", "prime-check", ...);
// QDialog::Rejected for an id of another layout.
int openStatisticsOrNumberTool(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts,
                               std::string_view calculatorId);

}  // namespace zentivo::ui::tools
