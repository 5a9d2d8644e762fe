/*
 * Builds the NumberToolLayout of each number tool from the calculator descriptions in
 * numberToolCalculators, looked up by id. Answer tasks compute through their calculator or, for
 * random ones, through a RandomAnswer function. List tasks pair a calculator with one of the work
 * functions here, which pass the parsed inputs and the dialog's progress report to the list
 * builders. Whatever a layout does not set keeps the defaults of NumberToolLayout.
 */
#include "ui/tools/statistics_numbers/number_tool_layouts.h"

#include <QDateTime>
#include <stdexcept>

#include "tools/numbers/number_messages.h"
#include "tools/numbers/number_tool_calculators.h"

namespace zentivo::ui::tools {
namespace {

namespace domain = zentivo::tools;

domain::ListOutcome primeWork(const calculators::CalculationInputs& in, const domain::ProgressReport& progress) {
  // The first and last numbers are fields 0 and 1 of the prime-list calculator.
  return domain::primeListOf(in.number(0), in.number(1), progress);
}

domain::ListOutcome randomWork(const calculators::CalculationInputs& in, const domain::ProgressReport& progress) {
  // The list seeds the generator with the current time.
  const auto seed = static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch());
  // The three counts are read from fields 0, 1 and 2 in that order.
  return domain::randomListOf({in.count(0), in.count(1), in.count(2)}, seed, progress);
}

domain::ListOutcome fibonacciWork(const calculators::CalculationInputs& in, const domain::ProgressReport&) {
  // The progress report is not passed on, so the bar stays at 0 and Cancel cannot interrupt this
  // work.
  return domain::fibonacciListOf(in.count(0), in.count(1));
}

calculators::CalculatorDescription tool(const std::string& id) {
  for (auto& calculator : domain::numberToolCalculators()) {
    // Returns the first calculator whose id matches. An unknown id throws logic_error when the
    // layout is built.
    if (calculator.id == id) return std::move(calculator);
  }
  throw std::logic_error("no number tool " + id);
}

// No list work and no random function, so runTask computes this task through its calculator.
NumberTask answerTask(const std::string& id) { return {tool(id), {}, nullptr, {}}; }

NumberTask listTask(const std::string& id, ListWork work, std::string_view status = {}) {
  // Without a status text, the status line is blank while the list is made.
  return {tool(id), std::move(work), nullptr, std::string(status)};
}

}  // namespace

NumberToolLayout primeNumbersLayout() {
  NumberToolLayout layout;
  layout.caption = "Generate Prime Numbers or Verify that Number is Prime...";
  layout.explanation =
      "A prime number can be divided evenly only by 1 and by itself; 2 and 3 are the first ones. Enter a number to "
      "check whether it is prime (up to 2,140,000,000,000,000), or a first and a last number to list every prime "
      "between them.";
  // The task order sets the order of the boxes and makes the prime check the one Return falls back
  // to.
  layout.tasks = {answerTask("prime-check"), listTask("prime-list", primeWork, domain::messages::kPrimeListStatus)};
  layout.header = "Prime";
  return layout;
}

NumberToolLayout randomNumbersLayout() {
  NumberToolLayout layout;
  layout.caption = "Generate Random Number...";
  layout.explanation =
      "Generate one random number, one random digit, or a list of random whole numbers between a smallest and a "
      "largest value (at most 32767).";
  auto decimal = answerTask("random-number");
  // These two answer tasks draw from the dialog's generator instead of computing through their
  // calculators.
  decimal.randomAnswer = domain::randomDecimalText;
  auto digit = answerTask("random-digit");
  digit.randomAnswer = domain::randomDigitText;
  layout.tasks = {std::move(decimal), std::move(digit), listTask("random-list", randomWork)};
  layout.header = "Random";
  return layout;
}

NumberToolLayout fibonacciNumbersLayout() {
  NumberToolLayout layout;
  layout.caption = "Generate Fibonacci Numbers...";
  layout.explanation =
      "In the Fibonacci series 0, 1, 1, 2, 3, 5, 8, ... each number is the sum of the two before it. Find the number "
      "at a position (at most 93), or grow a series from a first and a second number.";
  layout.tasks = {answerTask("fibonacci-number"), listTask("fibonacci-list", fibonacciWork)};
  // Four columns of 20-character report cells, with no column heading.
  layout.columns = 4;
  layout.reportCellWidth = 20;
  return layout;
}

NumberToolLayout arithmeticSeriesLayout() {
  NumberToolLayout layout;
  layout.caption = "Arithmetic Series...";
  layout.explanation =
      "The sum of the series first number, first + increase, first + 2 x increase, ... up to the last number.";
  layout.tasks = {answerTask("arithmetic-series")};
  // No table and no Print or Save, and the Mersenne box is left out.
  layout.hasList = false;
  layout.mersenneBox = false;
  return layout;
}

}  // namespace zentivo::ui::tools
