// "Calculate Retirement Payment Income": the level payment that pays an IRA
// balance out over the life expectancy.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// The age is reported, not used in the formula.
enum Field : std::size_t { kAge, kLifeExpectancy, kBalance, kRate };

// The payment count is payments per year times the life expectancy. It is read as a number, not a
// count, so fractional years such as 18.5 are kept.
calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double i = seriesRateOf(in, kAllCompounding, kAllSeries, in.number(kRate));
  const double payments = seriesAt(kAllSeries, in.choice(1)).paymentsPerYear * in.number(kLifeExpectancy);
  const double q = std::pow(1.0 + i, payments);
  calculators::Calculation calculation;
  // Level payment that uses up the balance over the payments. For example, 200000 at 0.5% per
  // payment over 240 payments gives q ≈ 3.3102 and a payment of 1432.86.
  calculation.results = {calculators::RoundToDecimals(in.number(kBalance) * i * q / (q - 1.0), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription retirementPaymentIncomeCalculator() {
  auto calculator =
      plainCalculator("retirement-payment-income", "Calculate Retirement Payment Income", "Calculate Income");
  calculator.fields = {calculators::countField("age", "Retired Person's Age:"),
                       calculators::amountField("life-expectancy", "Life expectancy in years: (IRS Unisex Tables)"),
                       calculators::amountField("balance", "IRA account balance:"),
                       calculators::rateField("rate", "Forecasted Interest rate earned by invested funds:")};
  // One decimal, to show fractional life expectancies.
  calculator.fields[kLifeExpectancy].displayFormat = "%.1f";
  calculator.choiceGroups = {compoundingGroup(kAllCompounding), seriesGroup(kAllSeries)};
  calculator.results = {calculators::resultField("income", "income is", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
