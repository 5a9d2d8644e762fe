// "Monthly (or Annual) Income from a Reverse Mortgage...": monthly payments at
// the start of each month that grow to the amount due at the end.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into calculator.fields at 383, in the same order.
enum Field : std::size_t { kRate, kYears, kAmountDue };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  // Here periodsPerYear both splits the rate and sets the exponent at 372.
  const double m = compoundingAt(kAllCompounding, in.choice(0)).periodsPerYear;
  // Monthly rate equal to the nominal rate. For example, 12 compounded yearly gives 1.12^(1/12) -
  // 1 ≈ 0.009489.
  const double j = std::pow(1.0 + in.number(kRate) / (100.0 * m), m / 12.0) - 1.0;
  calculators::Calculation calculation;
  // Monthly payout, paid at the start of each month over 12 months per year, that accumulates to
  // the amount due.
  calculation.results = {calculators::RoundToDecimals(in.number(kAmountDue) / dueSeriesFactor(j, 12.0 * in.count(kYears)), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription reverseMortgageCalculator() {
  auto calculator =
      plainCalculator("reverse-mortgage", "Monthly (or Annual) Income from a Reverse Mortgage...", "Calculate Payment");
  calculator.fields = {calculators::rateField("rate", "Interest rate of reverse mortgage %:"),
                       calculators::countField("years", "Time Period in years:"),
                       calculators::amountField("amount-due", "Amount of loan that must be paid at end of time period:")};
  calculator.choiceGroups = {compoundingGroup(kAllCompounding, 3)};
  calculator.results = {calculators::resultField("payout", "Monthly payment paid out each month is:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
