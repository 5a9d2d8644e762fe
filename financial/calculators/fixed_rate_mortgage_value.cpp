// "Buy or Sell a Fixed rate mortgage": the present value of the payments left.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` below, in the same order.
enum Field : std::size_t { kPayment, kMonths, kRate };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  // The monthly rate comes from the annual percent: 6% gives 0.005. A zero rate makes the result
  // 0/0.
  const double i = in.number(kRate) / 1200.0;
  const double q = std::pow(1.0 + i, in.count(kMonths));
  calculators::Calculation calculation;
  // The present value of the remaining payments, left unrounded. Example: 1000 a month for 12
  // months at 12% gives i 0.01, q ≈ 1.126825 and a value of about 11255.08.
  calculation.results = {(q - 1.0) * in.number(kPayment) / i / q};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription fixedRateMortgageValueCalculator() {
  auto calculator =
      plainCalculator("fixed-rate-mortgage-value", "Buy or Sell a Fixed rate mortgage", "Calculate Mortgage Value");
  calculator.fields = {calculators::amountField("payment", "Monthly payment:          "), calculators::countField("months", "Months Remaining:"),
                       calculators::rateField("rate", "Interest Rate of Fixed Rate :")};
  calculator.results = {calculators::resultField("mortgage", "Mortgage :", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
