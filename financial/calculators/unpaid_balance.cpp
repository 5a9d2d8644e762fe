// "Calculate Loan Amount - Unpaid Balance Remaining(monthly coumpouding and
// monthly payments)": the present value of the payments still due.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kPayment, kPeriods, kRate };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double i = in.number(kRate) / 1200.0;
  const double q = std::pow(1.0 + i, in.count(kPeriods));
  calculators::Calculation calculation;
  calculation.results = {calculators::RoundToDecimals((q - 1.0) * in.number(kPayment) / q / i, 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription unpaidBalanceCalculator() {
  auto calculator = plainCalculator(
      "unpaid-balance",
      "Calculate Loan Amount - Unpaid Balance Remaining(monthly coumpouding and monthly payments)",
      "Calculate Unpaid Balance");
  calculator.fields = {calculators::amountField("payment", "Amount of each payment :          $"),
                       calculators::countField("periods", "Number of monthly payment periods remaining:"),
                       calculators::rateField("rate", "Annual interest rate:")};
  calculator.results = {calculators::resultField("balance", "Unpaid balance due:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
