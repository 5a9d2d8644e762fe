// "Calculate Future Value": payments at the start of each period, any
// compounding and any of the seven series.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kRate, kPayment, kYears, kPeriods };

Outcome compute(const CalculationInputs& in) {
  const double i = seriesRateOf(in, kAllCompounding, kAllSeries, in.number(kRate));
  const double payments = in.count(kYears) * seriesAt(kAllSeries, in.choice(1)).paymentsPerYear + in.count(kPeriods);
  Calculation calculation;
  calculation.results = {RoundToDecimals(in.number(kPayment) * dueSeriesFactor(i, payments), 2)};
  return calculation;
}

}  // namespace

CalculatorDescription futureValueSeriesCalculator() {
  auto calculator = plainCalculator("future-value-series", "Calculate Future Value", "Calculate Future Value");
  calculator.fields = {rateField("rate", "Interest Rate (%):"),
                       amountField("payment", "Investment at beginning of each period:"),
                       countField("years", "Time in Years:"), countField("periods", "Time in Periods:")};
  calculator.choiceGroups = {compoundingGroup(kAllCompounding), seriesGroup(kAllSeries)};
  calculator.results = {resultField("future-value", "Future Value is   ", "%.2f", "%s%15.2f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
