// "Calculate Loan Amount - Unpaid Balance Remaining(monthly coumpouding and
// monthly payments)": the present value of the payments still due.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kPayment, kPeriods, kRate };

Outcome compute(const CalculationInputs& in) {
  const double i = in.number(kRate) / 1200.0;
  const double q = std::pow(1.0 + i, in.count(kPeriods));
  Calculation calculation;
  calculation.results = {RoundToDecimals((q - 1.0) * in.number(kPayment) / q / i, 2)};
  return calculation;
}

}  // namespace

CalculatorDescription unpaidBalanceCalculator() {
  auto calculator = plainCalculator(
      "unpaid-balance",
      "Calculate Loan Amount - Unpaid Balance Remaining(monthly coumpouding and monthly payments)",
      "Calculate Unpaid Balance");
  calculator.fields = {amountField("payment", "Amount of each payment :          $"),
                       countField("periods", "Number of monthly payment periods remaining:"),
                       rateField("rate", "Annual interest rate:")};
  calculator.results = {resultField("balance", "Unpaid balance due:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
