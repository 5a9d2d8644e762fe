// "Calculate Internal Rate of Return Method": the rate at which a level series
// and a residual value at its end are worth the cost of the equipment.
#include "financial/calculators/calculators.h"
#include "financial/calculators/cash_flow_series.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` below, in the same order.
enum Field : std::size_t { kCost, kPayment, kPayments, kResidual };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double payment = in.number(kPayment);
  const double payments = in.count(kPayments);
  const double residual = in.number(kResidual);
  RateSearch search;
  search.cost = in.number(kCost);
  // Values the series and the residual at a trial rate through cashFlowValue, with the same
  // choice-group selections the discounted-cash-flow calculator reads from in. The lambdas capture
  // locals by reference, which holds because search is local to compute.
  search.value = [&](double rate) { return cashFlowValue(in, rate, payment, payments, residual); };
  // Unlike the equipment-lease search, this one also supplies a trend over a range of rates, both
  // built from the same payment, count and residual.
  search.trend = cashFlowTrend(payment, payments, residual);
  search.trendBetween = [&](double from, double to) {
    return cashFlowTrendBetween(in, payment, payments, residual, from, to);
  };
  calculators::Calculation calculation;
  // The rate from searchRate is the only result and is not rounded here.
  calculation.results = {searchRate(search)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription internalRateOfReturnCalculator() {
  auto calculator = plainCalculator("internal-rate-of-return", "Calculate Internal Rate of Return Method",
                                    "Calculate Interest Rate");
  calculator.fields = {calculators::amountField("cost", "Cost to Acquire Equipment:"), calculators::amountField("payment", "Annual Payments: "),
                       calculators::countField("years", "Time in Years:"),
                       calculators::amountField("residual", "Residual value at \nend of productive life:")};
  // These are the same choice groups that cashFlowValue reads its selections from.
  calculator.choiceGroups = cashFlowChoices();
  calculator.results = {calculators::resultField("rate", "Interest Rate (%)  is   ", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
