// Shows a statistics calculator or number tool on the current display, filled in
// and computed, for looking at it as a user would:
// `statistics_numbers_preview averages|correlation|chi-squared|primes|primes-ten-digits|primes-long|random-numbers|fibonacci|arithmetic-series`.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "tools/statistics/statistics_calculators.h"
#include "ui/financial/calculator_dialog.h"
#include "ui/financial/calculator_session.h"
#include "ui/financial/user_prompts.h"
#include "ui/tools/statistics_numbers/number_tool_layouts.h"
#include "ui/tools/statistics_numbers/tool_dialogs.h"

namespace {

using namespace zentivo::ui;

// Unlike the test helpers, a missing box or button is skipped without a word, so the preview still
// opens.
void type(QWidget& dialog, const char* field, const char* text) {
  if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field))) edit->setText(QString::fromLatin1(text));
}

void press(QWidget& dialog, const char* name) {
  if (auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name))) button->click();
}

// Acts once the modal dialog is up.
void whenShown(std::function<void()> act) {
  // The 300 ms timer is set before the dialog opens, since the open call below does not return
  // while the dialog is shown. The modal check keeps the actions from running on a window that is
  // not up.
  QTimer::singleShot(300, [act = std::move(act)] {
    if (QApplication::activeModalWidget() != nullptr) act();
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // With no argument, the prime numbers tool is shown.
  const std::string what = argc > 1 ? argv[1] : "primes";
  // Each run starts from a new StateBlock, so the session's stored state begins as that block
  // holds it.
  zentivo::settings::StateBlock block;
  financial::CalculatorSession session(block);
  financial::DialogPrompts prompts;
  if (what == "averages" || what == "correlation") {
    // Samples typed through the spin entry, as a user enters them.
    whenShown([what] {
      QWidget* dialog = QApplication::activeModalWidget();
      // Eight samples are entered one by one through the value box, after the count of 8 sizes the
      // entry.
      if (what == "averages") {
        type(*dialog, "count", "8");
        for (const char* value : {"2", "4", "4", "4", "5", "5", "7", "9"}) {
          type(*dialog, "sample-value", value);
          press(*dialog, "enter-sample");
        }
      } else {
        type(*dialog, "count", "3");
        for (const auto& [x, y] : {std::pair{"1", "2"}, {"2", "4"}, {"3", "6"}}) {
          type(*dialog, "sample-x", x);
          type(*dialog, "sample-y", y);
          press(*dialog, "enter-sample");
        }
        // The prediction input is typed before Calculate, so the prediction is computed together
        // with r, a and b.
        type(*dialog, "predict-value", "4");
      }
      press(*dialog, "calculate");
    });
    // The result of the dialog call is the exit code. The timer set above fills the dialog and
    // calculates while it is open.
    return tools::openStatisticsOrNumberTool(nullptr, session, prompts,
                                             what == "averages" ? "statistics-average" : "statistics-regression");
  }
  if (what == "chi-squared") {
    // Chi-squared is shown without a modal call. Its four values are set and calculated before
    // show, and app.exec keeps the window up.
    const auto calculator = zentivo::tools::chiSquaredCalculator();
    financial::CCalculatorDialog dialog(calculator, session.historyOf(calculator.id), prompts);
    dialog.showInputs({{10, 20, 30, 5}, {}, {}, {}});
    dialog.calculate();
    dialog.show();
    return app.exec();
  }
  // Any name not listed here, including the prime variants, falls back to the prime numbers
  // layout.
  tools::NumberToolLayout layout = what == "random-numbers"      ? tools::randomNumbersLayout()
                                   : what == "fibonacci"         ? tools::fibonacciNumbersLayout()
                                   : what == "arithmetic-series" ? tools::arithmeticSeriesLayout()
                                                                 : tools::primeNumbersLayout();
  tools::CNumberToolDialog dialog(std::move(layout), prompts);
  if (what == "primes-ten-digits") {
    type(dialog, "prime-list-first", "999999000");
    type(dialog, "prime-list-last", "1000001000");
    press(dialog, "prime-list");
  } else if (what == "primes" || what == "primes-long") {
    type(dialog, "prime-check-number", "2139999812645543");
    press(dialog, "prime-check");
    type(dialog, "prime-list-first", what == "primes" ? "1000000000000" : "1");
    type(dialog, "prime-list-last", what == "primes" ? "1000000001000" : "2000000000000000");
    press(dialog, "prime-list");
  } else if (what == "random-numbers") {
    // Presses the single-number and single-digit tasks before making a list, so every answer field
    // has something in it.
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
  // Any background list keeps running after show, and the event loop displays it as it comes in.
  dialog.show();
  return app.exec();
}
