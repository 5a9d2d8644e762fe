// Shows a statistics calculator or number tool on the current display, filled in
// and computed, for looking at it as a user would:
// `statistics_numbers_preview averages|correlation|chi-squared|primes|primes-long|random-numbers|fibonacci|arithmetic-series`.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "tools/statistics/statistics_calculators.h"
#include "ui/financial/calculator_dialog.h"
#include "ui/financial/calculator_session.h"
#include "ui/financial/user_prompts.h"
#include "ui/tools/statistics_numbers/number_tool_layouts.h"

namespace {

using namespace zentivo::ui;

void type(QWidget& dialog, const char* field, const char* text) {
  if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field))) edit->setText(QString::fromLatin1(text));
}

void press(QWidget& dialog, const char* name) {
  if (auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name))) button->click();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string what = argc > 1 ? argv[1] : "primes";
  zentivo::settings::StateBlock block;
  financial::CalculatorSession session(block);
  financial::DialogPrompts prompts;
  if (what == "averages" || what == "correlation" || what == "chi-squared") {
    const auto calculator = what == "averages"      ? zentivo::tools::averageCalculator()
                            : what == "correlation" ? zentivo::tools::regressionCalculator()
                                                    : zentivo::tools::chiSquaredCalculator();
    financial::CCalculatorDialog dialog(calculator, session.historyOf(calculator.id), prompts);
    std::vector<std::string> texts;
    if (what == "averages") {
      dialog.showInputs({{8, 8, 1, 1, 1, 1, 1, 1}, {}, {}, {{}, {2, 4, 4, 4, 5, 5, 7, 9}, {}, {}, {}, {}, {}, {}}});
    } else if (what == "correlation") {
      dialog.showInputs({{3, 3, 3, 1, 1, 1, 4}, {0}, {}, {{}, {1, 2, 3}, {2, 4, 6}, {}, {}, {}, {}}});
    } else {
      dialog.showInputs({{10, 20, 30, 5}, {}, {}, {}});
    }
    dialog.calculate();
    dialog.show();
    return app.exec();
  }
  tools::NumberToolLayout layout = what == "random-numbers"      ? tools::randomNumbersLayout()
                                   : what == "fibonacci"         ? tools::fibonacciNumbersLayout()
                                   : what == "arithmetic-series" ? tools::arithmeticSeriesLayout()
                                                                 : tools::primeNumbersLayout();
  tools::CNumberToolDialog dialog(std::move(layout), prompts);
  if (what == "primes" || what == "primes-long") {
    type(dialog, "prime-check-number", "2139999812645543");
    press(dialog, "prime-check");
    type(dialog, "prime-list-first", what == "primes" ? "1000000000000" : "1");
    type(dialog, "prime-list-last", what == "primes" ? "1000000001000" : "2000000000000000");
    press(dialog, "prime-list");
  } else if (what == "random-numbers") {
    press(dialog, "random-number");
    press(dialog, "random-digit");
    type(dialog, "random-list-count", "40");
    type(dialog, "random-list-smallest", "5");
    type(dialog, "random-list-largest", "6");
    press(dialog, "random-list");
  } else if (what == "fibonacci") {
    type(dialog, "fibonacci-number-position", "93");
    press(dialog, "fibonacci-number");
    press(dialog, "fibonacci-list");
  } else {
    type(dialog, "arithmetic-series-first", "1");
    type(dialog, "arithmetic-series-last", "100");
    type(dialog, "arithmetic-series-increase", "2");
    press(dialog, "arithmetic-series");
  }
  dialog.show();
  return app.exec();
}
