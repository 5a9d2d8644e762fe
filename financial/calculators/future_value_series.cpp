// "Calculate Future Value": payments at the start of each period, any
// compounding and any of the seven series.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` below, in the same order.
enum Field : std::size_t { kRate, kPayment, kYears, kPeriods };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  // Choice 0 is the compounding and choice 1 the series, matching the order of the groups set
  // below.
  const double i = seriesRateOf(in, kAllCompounding, kAllSeries, in.number(kRate));
  // The payment count is whole years times the chosen series' payments per year, plus the extra
  // periods. Example: 2 years monthly plus 3 periods gives 27.
  const double payments = in.count(kYears) * seriesAt(kAllSeries, in.choice(1)).paymentsPerYear + in.count(kPeriods);
  calculators::Calculation calculation;
  // Payments come at the start of each period: 100 per period at i 0.1 over 2 periods gives 100 ×
  // 2.31 = 231.00.
  calculation.results = {calculators::RoundToDecimals(in.number(kPayment) * dueSeriesFactor(i, payments), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription futureValueSeriesCalculator() {
  auto calculator = plainCalculator("future-value-series", "Calculate Future Value", "Calculate Future Value");
  calculator.fields = {calculators::rateField("rate", "Interest Rate (%):"),
                       calculators::amountField("payment", "Investment at beginning of each period:"),
                       calculators::countField("years", "Time in Years:"), calculators::countField("periods", "Time in Periods:")};
  calculator.choiceGroups = {compoundingGroup(kAllCompounding), seriesGroup(kAllSeries)};
  calculator.results = {calculators::resultField("future-value", "Future Value is   ", "%.2f", "%s%15.2f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
