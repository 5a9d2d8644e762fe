// "Calculate Effective Interest Rate": the annual rate once interest compounds.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kRate };
enum Group : std::size_t { kPeriod };

// Compounding per list item: periods per year and the divisor of the percent
// rate. "Weekly" drives the second "every day" radio button, whose formula is
// daily compounding at a 360-day rate.
struct Compounding {
  double periods;
  double rateDivisor;
};
// Indexed directly by the period choice: Daily, Weekly, Monthly, Quarterly, Semi-Annually. Each
// divisor is periods × 100, except that Weekly uses 360 × 100 with 365 periods. Yearly has no
// entry.
constexpr Compounding kCompounding[] = {{365, 36500}, {365, 36000}, {12, 1200}, {4, 400}, {2, 200}};
// The index of Yearly, one past the table; any choice at or beyond it leaves the nominal rate
// unchanged.
constexpr std::size_t kYearly = 5;

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double rate = in.number(kRate);
  // The choice index is used as the table index, so the order of the group's items must match
  // kCompounding.
  const auto period = static_cast<std::size_t>(in.choice(kPeriod));
  double effective = rate;
  // Yearly compounding gives back the nominal rate, so only the lower indices need the formula.
  if (period < kYearly) {
    const Compounding& c = kCompounding[period];
    // Example: 10% compounded monthly gives (1 + 10/1200)^12 − 1 ≈ 0.104713, shown as 10.4713.
    // Putting the percent into rateDivisor folds the /100 into the per-period split.
    effective = (std::pow(1.0 + rate / c.rateDivisor, c.periods) - 1.0) * 100.0;
  }
  calculators::Calculation calculation;
  // Rounded to four decimals to match the %.4f and %15.4f formats of the result.
  calculation.results = {calculators::RoundToDecimals(effective, 4)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription effectiveRateCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = "effective-rate";
  calculator.caption = "Calculate Effective Interest Rate";
  calculator.calculateCaption = "Calculate Effective Interest Rate";
  calculator.fields = {calculators::rateField("rate", "1. Annual Interest Rate:", "10.00")};
  calculator.fields[kRate].displayFormat = "%.2f";
  // The six items follow kCompounding's order, with Yearly last. Daily and Weekly carry the same
  // description.
  calculator.choiceGroups = {{"period",
                              "2. Payment Period:",
                              {{"Daily", "Payments made every day"},
                               {"Weekly", "Payments made every day"},
                               {"Monthly", "Payments made every month"},
                               {"Quarterly", "Payments made every quarter"},
                               {"Semi-Annually", "Payments made every six months"},
                               {"Yearly", "Payments made every year"}},
                              2,
                              true}};
  calculator.results = {calculators::resultField("effective-rate", "The Annual Effective Interest Rate is:", "%.4f", "%s%15.4f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
