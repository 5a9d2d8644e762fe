// "Future Value By Year": a present value grown yearly, not rounded.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` below, in the same order.
enum Field : std::size_t { kPresentValue, kYears, kRate };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  calculators::Calculation calculation;
  // Compounds once a year and is left unrounded, with %.2f formatting it for display. Example:
  // 1000 at 5% for 3 years gives 1157.625.
  calculation.results = {in.number(kPresentValue) * std::pow(1.0 + in.number(kRate) / 100.0, in.count(kYears))};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription futureValueByYearCalculator() {
  auto calculator = plainCalculator("future-value-by-year", "Future Value By Year", "Calculate Future Value");
  calculator.fields = {calculators::amountField("present-value", "Investment's Present Value:"), calculators::countField("years", "Time in Years:"),
                       calculators::rateField("rate", "Annual interest rate(%):")};
  calculator.results = {calculators::resultField("future-value", "Future value :", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
