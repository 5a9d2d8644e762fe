// "Calculate Retained Cost of Investment": the rate at which payments made at
// the start of each period grow to the accumulated balance.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/rate_search.h"

namespace zentivo::financial {
namespace {

// Indices into calculator.fields at 213, in the same order.
enum Field : std::size_t { kPayment, kBalance, kPayments };

// Tells searchRate how the value moves as the rate rises. A zero payment or a count of 0 or -1
// gives Constant. Any other count below 1 is Unknown. Otherwise the sign of the payment decides
// the direction.
ValueTrend trendOf(double payment, double payments) {
  if (payment == 0 || payments == 0 || payments == -1) return ValueTrend::Constant;
  if (payments < 1) return ValueTrend::Unknown;
  return payment > 0 ? ValueTrend::Increasing : ValueTrend::Decreasing;
}

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double payment = in.number(kPayment);
  const double payments = in.count(kPayments);
  RateSearch search;
  search.cost = in.number(kBalance);
  // Payment times the due-series factor at the per-payment rate that the compounding (kToMonthly)
  // and series (kSeriesWithWeekly) choices derive from the trial percent rate. searchRate looks
  // for the rate at which this equals the accumulated balance.
  search.value = [&](double rate) {
    return payment * dueSeriesFactor(seriesRateOf(in, kToMonthly, kSeriesWithWeekly, rate), payments);
  };
  search.trend = trendOf(payment, payments);
  calculators::Calculation calculation;
  calculation.results = {searchRate(search)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription retainedCostCalculator() {
  auto calculator = plainCalculator("retained-cost", "Calculate Retained Cost of Investment", "Calculate ROI");
  calculator.fields = {calculators::amountField("payment", "Investment at Beginning of Each Period:"),
                       calculators::amountField("balance", "Accumulated Investment balance:"), calculators::countField("years", "Time in Years:")};
  calculator.choiceGroups = {compoundingGroup(kToMonthly), seriesGroup(kSeriesWithWeekly)};
  calculator.results = {calculators::resultField("roi", "Interest Rate (%) ROI is   ", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
