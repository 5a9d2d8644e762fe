#include "ui/tools/statistics_numbers/tool_dialogs.h"

#include <QDialog>

#include "tools/statistics/statistics_calculators.h"
#include "ui/financial/calculator_launch.h"
#include "ui/tools/statistics_numbers/number_tool_layouts.h"
#include "ui/tools/statistics_numbers/sample_entry_widget.h"

namespace zentivo::ui::tools {
namespace {

int runNumberTool(QWidget* parent, financial::UserPrompts& prompts, NumberToolLayout layout) {
  CNumberToolDialog dialog(std::move(layout), prompts, parent);
  return dialog.exec();
}

// The sample entry the averages and regression dialogs show for their samples.
financial::FieldGroupFactory sampleEntryOf(SampleEntryLayout (*layout)()) {
  return [layout](QWidget* parent, financial::UserPrompts& prompts) {
    return new CSampleEntryWidget(layout(), prompts, parent);
  };
}

}  // namespace

int openAverageCalculator(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts) {
  return financial::runCalculator(parent, session, prompts, zentivo::tools::averageCalculator(),
                                  sampleEntryOf(averageSampleEntry));
}

int openRegressionCalculator(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts) {
  return financial::runCalculator(parent, session, prompts, zentivo::tools::regressionCalculator(),
                                  sampleEntryOf(regressionSampleEntry));
}

int openChiSquaredCalculator(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts) {
  return financial::runCalculator(parent, session, prompts, zentivo::tools::chiSquaredCalculator());
}

int openPrimeNumbers(QWidget* parent, financial::UserPrompts& prompts) {
  return runNumberTool(parent, prompts, primeNumbersLayout());
}

int openRandomNumbers(QWidget* parent, financial::UserPrompts& prompts) {
  return runNumberTool(parent, prompts, randomNumbersLayout());
}

int openFibonacciNumbers(QWidget* parent, financial::UserPrompts& prompts) {
  return runNumberTool(parent, prompts, fibonacciNumbersLayout());
}

int openArithmeticSeries(QWidget* parent, financial::UserPrompts& prompts) {
  return runNumberTool(parent, prompts, arithmeticSeriesLayout());
}

int openStatisticsOrNumberTool(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts,
                               std::string_view buttonId) {
  using OpenCalculator = int (*)(QWidget*, financial::CalculatorSession&, financial::UserPrompts&);
  using OpenTool = int (*)(QWidget*, financial::UserPrompts&);
  struct Calculator {
    std::string_view id;
    OpenCalculator open;
  };
  struct Tool {
    std::string_view id;
    OpenTool open;
  };
  constexpr Calculator kCalculators[] = {{"averages", openAverageCalculator},
                                         {"correlation", openRegressionCalculator},
                                         {"chi-squared", openChiSquaredCalculator}};
  constexpr Tool kTools[] = {{"primes", openPrimeNumbers},
                             {"random-numbers", openRandomNumbers},
                             {"fibonacci", openFibonacciNumbers},
                             {"arithmetic-series", openArithmeticSeries}};
  for (const auto& [id, open] : kCalculators) {
    if (id == buttonId) return open(parent, session, prompts);
  }
  for (const auto& [id, open] : kTools) {
    if (id == buttonId) return open(parent, prompts);
  }
  return QDialog::Rejected;
}

}  // namespace zentivo::ui::tools
