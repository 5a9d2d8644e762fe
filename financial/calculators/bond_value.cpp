// "Calculate Bond Economic Value": the par value discounted by the gap between
// the yield of new bonds and the bond's own rate, half-yearly.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Field indices in the order the fields are listed in bondValueCalculator.
enum Field : std::size_t { kYield, kRate, kPar, kYears, kMonths, kDays };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double years = yearsOf(in, kYears, kMonths, kDays);
  // The half-year discount factor comes from the gap between the two rates, halved and turned from
  // percent into a fraction. For example, a yield of 8 against a rate of 6 gives 1/1.01, and equal
  // rates give 1.
  const double factor = 1.0 / (1.0 + (in.number(kYield) - in.number(kRate)) * 0.005);
  calculators::Calculation calculation;
  // The par value is discounted over 2·years half-years and rounded to cents. For example, par
  // 1000 with the factor 1/1.01 over one year gives 1000/1.0201 ≈ 980.30.
  calculation.results = {calculators::RoundToDecimals(in.number(kPar) * std::pow(factor, 2.0 * years), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription bondValueCalculator() {
  auto calculator = plainCalculator("bond-value", "Calculate Bond Economic Value", "Calculate Economic Value");
  calculator.fields = {calculators::rateField("yield", "Current Yield of Dividends for New Bonds:"),
                       calculators::rateField("rate", "Nominal Interest Rate:"), calculators::amountField("par", "Bond's Par Value:"),
                       calculators::countField("years", "Years:"), calculators::countField("months", "Months:"), calculators::countField("days", "Days:")};
  calculator.results = {calculators::resultField("value", "Current price of the bond economic value is   ", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
