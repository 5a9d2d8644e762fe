// "Calculate Discounted Cash Flow": the present value of a level series.
#include "financial/calculators/calculators.h"
#include "financial/calculators/cash_flow_series.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kRate, kPayment, kPayments };

Outcome compute(const CalculationInputs& in) {
  Calculation calculation;
  calculation.results = {
      RoundToDecimals(cashFlowValue(in, in.number(kRate), in.number(kPayment), in.count(kPayments), 0.0), 2)};
  return calculation;
}

}  // namespace

CalculatorDescription discountedCashFlowCalculator() {
  auto calculator = plainCalculator("discounted-cash-flow", "Calculate Discounted Cash Flow", "Calculate Present Value");
  calculator.fields = {rateField("rate", "Interest Rate:"), amountField("payment", "Annual Payments: "),
                       countField("years", "Time in Years:")};
  calculator.choiceGroups = cashFlowChoices();
  calculator.results = {resultField("present-value", "Present Value is   ", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
