// "Calculate Yield of a Bond to Maturity or Call Date": the half-year coupon
// as a share of the price plus the price's growth to the principal.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"

namespace zentivo::financial {
namespace {

// Field indices in the order the fields are listed in bondYieldCalculator. The price comes last.
enum Field : std::size_t { kRate, kPrincipal, kYears, kMonths, kDays, kPrice };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double price = in.number(kPrice);
  const double principal = in.number(kPrincipal);
  const double years = yearsOf(in, kYears, kMonths, kDays);
  // The coupon is the half-year interest, principal·rate/200, taken as a fraction of the price.
  // With the default fields it is 36.25/1067.29 ≈ 0.03396.
  const double coupon = principal * in.number(kRate) * 0.005 / price;
  calculators::Calculation calculation;
  // The result is in percent and adds three parts: the yearly coupon yield 200·coupon (about 6.79
  // with the defaults), a small term 50·coupon/price, and the yearly growth from price to
  // principal compounded over 2·years half-years.
  calculation.results = {200.0 * coupon + 50.0 * coupon / price +
                         200.0 * (std::pow(principal / price, 1.0 / (2.0 * years)) - 1.0)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription bondYieldCalculator() {
  auto calculator = plainCalculator("bond-yield", "Calculate Yield of a Bond to Maturity or Call Date", "Calculate Yield");
  // The rate, principal and price fields start with default values, while the time fields do not.
  calculator.fields = {calculators::rateField("rate", "Nominal Interest Rate:", "7.2500"),
                       calculators::amountField("principal", "Principal Paid at Maturity:", "1000.00"), calculators::countField("years", "Years:"),
                       calculators::countField("months", "Months:"), calculators::countField("days", "Days:"),
                       calculators::amountField("price", "Market Price of the Bond:", "1067.29")};
  calculator.results = {calculators::resultField("yield", "Yield to maturity as a % of interest is", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
