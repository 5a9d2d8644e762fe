// "Calculate Payback Time of Cash Flow": the cost as a share of the series'
// present value, in years of the series.
#include "financial/calculators/calculators.h"
#include "financial/calculators/cash_flow_series.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into calculator.fields at 86, in the same order.
enum Field : std::size_t { kCost, kPayment, kPayments, kRate };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double payments = in.count(kPayments);
  // Present value of the payment series at the capital rate, under the cash-flow choices.
  const double worth = cashFlowValue(in, in.number(kRate), in.number(kPayment), payments, 0.0);
  calculators::Calculation calculation;
  // The cost's share of the present value, times the number of years. A cost of 5000 against a
  // worth of 10000 over 10 years gives 5.00 years.
  calculation.results = {calculators::RoundToDecimals(payments * in.number(kCost) / worth, 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription paybackTimeCalculator() {
  auto calculator = plainCalculator("payback-time", "Calculate Payback Time of Cash Flow", "Calculate Payback Time");
  calculator.fields = {calculators::amountField("cost", "Cost Basis:"), calculators::amountField("payment", "Annual Payments: "),
                       calculators::countField("years", "Time in Years:"), calculators::rateField("rate", "Interest Rate of capital:")};
  calculator.choiceGroups = cashFlowChoices();
  calculator.results = {calculators::resultField("payback", "Payback Time in", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
