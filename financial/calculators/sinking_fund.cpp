// "Calculate Retirement Planning & Sinking Funds": the payment at the start of
// each period that grows to the future value.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kRate, kYears, kFutureValue };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double i = seriesRateOf(in, kAllCompounding, kAllSeries, in.number(kRate));
  const double payments = in.count(kYears) * seriesAt(kAllSeries, in.choice(1)).paymentsPerYear;
  calculators::Calculation calculation;
  calculation.results = {calculators::RoundToDecimals(in.number(kFutureValue) / dueSeriesFactor(i, payments), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription sinkingFundCalculator() {
  auto calculator =
      plainCalculator("sinking-fund", "Calculate Retirement Planning & Sinking Funds", "Calculate Investment");
  calculator.fields = {calculators::rateField("rate", "Interest rate(%):"), calculators::countField("years", "Time in years:"),
                       calculators::amountField("future-value", "Future value:")};
  calculator.choiceGroups = {compoundingGroup(kAllCompounding), seriesGroup(kAllSeries)};
  calculator.results = {calculators::resultField("investment", "Investment each period is:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
