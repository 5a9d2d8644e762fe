// "Calculate Internal Rate of Return Method": the rate at which a level series
// and a residual value at its end are worth the cost of the equipment.
#include "financial/calculators/calculators.h"
#include "financial/calculators/cash_flow_series.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kCost, kPayment, kPayments, kResidual };

Outcome compute(const CalculationInputs& in) {
  const double payment = in.number(kPayment);
  const double payments = in.count(kPayments);
  const double residual = in.number(kResidual);
  RateSearch search;
  search.cost = in.number(kCost);
  search.value = [&](double rate) { return cashFlowValue(in, rate, payment, payments, residual); };
  search.trend = cashFlowTrend(payment, payments, residual);
  search.trendBetween = [&](double from, double to) {
    return cashFlowTrendBetween(in, payment, payments, residual, from, to);
  };
  Calculation calculation;
  calculation.results = {searchRate(search)};
  return calculation;
}

}  // namespace

CalculatorDescription internalRateOfReturnCalculator() {
  auto calculator = plainCalculator("internal-rate-of-return", "Calculate Internal Rate of Return Method",
                                    "Calculate Interest Rate");
  calculator.fields = {amountField("cost", "Cost to Acquire Equipment:"), amountField("payment", "Annual Payments: "),
                       countField("years", "Time in Years:"),
                       amountField("residual", "Residual value at \nend of productive life:")};
  calculator.choiceGroups = cashFlowChoices();
  calculator.results = {resultField("rate", "Interest Rate (%)  is   ", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
