#pragma once
// The statistics calculators and the number tools, one call per page button of
// the "Statistical ..." and "Mathematical ..." pages. Each opens its dialog
// modally and returns the dialog's result (QDialog::Accepted when a calculator
// ended with OK, which closes the sheet).
#include <string_view>

class QWidget;

namespace zentivo::ui::financial {
struct CalculatorSession;
class UserPrompts;
}  // namespace zentivo::ui::financial

namespace zentivo::ui::tools {

// "Calculate Averages, Standard Deviations"
int openAverageCalculator(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts);
// "Calculate Correlation Coefficient"
int openRegressionCalculator(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts);
// "Chi- Squared Statistical Analysis"
int openChiSquaredCalculator(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts);

// "Generate Prime Numbers or Verify that Number is Prime..."
int openPrimeNumbers(QWidget* parent, financial::UserPrompts& prompts);
// "Generate Random Number..."
int openRandomNumbers(QWidget* parent, financial::UserPrompts& prompts);
// "Generate Fibonacci Numbers..."
int openFibonacciNumbers(QWidget* parent, financial::UserPrompts& prompts);
// "Arithmetic Series..."
int openArithmeticSeries(QWidget* parent, financial::UserPrompts& prompts);

// The same by the page buttons' ids: "averages", "correlation", "chi-squared",
// "primes", "random-numbers", "fibonacci", "arithmetic-series"; QDialog::Rejected
// for any other id.
int openStatisticsOrNumberTool(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts,
                               std::string_view buttonId);

}  // namespace zentivo::ui::tools
