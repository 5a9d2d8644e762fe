// "Calculate Zero Coupon Bond Yield to Maturity": the price's growth to par,
// as a yearly rate of two half-year periods.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kPar, kYears, kMonths, kDays, kPrice };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double years = yearsOf(in, kYears, kMonths, kDays);
  const double growth = std::pow(in.number(kPar) / in.number(kPrice), 1.0 / (2.0 * years));
  calculators::Calculation calculation;
  calculation.results = {calculators::RoundToDecimals((growth - 1.0) * 200.0, 4)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription zeroCouponYieldCalculator() {
  auto calculator =
      plainCalculator("zero-coupon-yield", "Calculate Zero Coupon Bond Yield to Maturity", "Calculate Yield");
  calculator.fields = {calculators::amountField("par", "Par value of the Bond:"), calculators::countField("years", "Time left to Bond Maturity:"),
                       calculators::countField("months", "Months:"), calculators::countField("days", "Days:"),
                       calculators::amountField("price", "Market Price of the Bond:")};
  calculator.results = {calculators::resultField("yield", "Yield to Maturity is (trial and error):", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
