// "Calculate Discounted Cash Flow": the present value of a level series.
#include "financial/calculators/calculators.h"
#include "financial/calculators/cash_flow_series.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` below, in the same order.
enum Field : std::size_t { kRate, kPayment, kPayments };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  calculators::Calculation calculation;
  // cashFlowValue is given a residual of 0, so only the level series is valued. It also receives
  // the inputs, from which it can read the selections of the cashFlowChoices groups. The value is
  // rounded to cents.
  calculation.results = {
      calculators::RoundToDecimals(cashFlowValue(in, in.number(kRate), in.number(kPayment), in.count(kPayments), 0.0), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription discountedCashFlowCalculator() {
  auto calculator = plainCalculator("discounted-cash-flow", "Calculate Discounted Cash Flow", "Calculate Present Value");
  calculator.fields = {calculators::rateField("rate", "Interest Rate:"), calculators::amountField("payment", "Annual Payments: "),
                       calculators::countField("years", "Time in Years:")};
  // The choice groups are the ones the internal-rate-of-return calculator uses too, so both value
  // a series the same way.
  calculator.choiceGroups = cashFlowChoices();
  calculator.results = {calculators::resultField("present-value", "Present Value is   ", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
