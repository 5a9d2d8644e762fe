// "Calculate Interest Rate of Cash Flow": the rate at which a level series is
// worth its cost.
#include "financial/calculators/calculators.h"
#include "financial/calculators/cash_flow_series.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"

namespace zentivo::financial {
namespace {

// Field indices in the order the fields are listed in cashFlowRateCalculator. The "years" field is
// read as the number of payments.
enum Field : std::size_t { kCost, kPayment, kPayments };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double payment = in.number(kPayment);
  const double payments = in.count(kPayments);
  RateSearch search;
  search.cost = in.number(kCost);
  // The residual is passed as 0, so the value is only the present value of the level series at the
  // tried rate.
  search.value = [&](double rate) { return cashFlowValue(in, rate, payment, payments, 0.0); };
  // The trend comes from the signs of the payment and the number of payments alone, because no
  // residual term enters it.
  search.trend = cashFlowTrend(payment, payments, 0.0);
  calculators::Calculation calculation;
  calculation.results = {searchRate(search)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription cashFlowRateCalculator() {
  auto calculator = plainCalculator("cash-flow-rate", "Calculate Interest Rate of Cash Flow", "Calculate Interest Rate");
  // The payment label says annual, but the series choice sets how many payments are made a year.
  calculator.fields = {calculators::amountField("cost", "Cost Basis"), calculators::amountField("payment", "Annual Payments: "),
                       calculators::countField("years", "Time in Years:")};
  calculator.choiceGroups = cashFlowChoices();
  calculator.results = {calculators::resultField("rate", "Interest Rate (%)  is   ", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
