// "Calculate Annualized Rate Of Infaltion": the yearly rate that takes the
// earlier consumer price index to the later one.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` below, in the same order.
enum Field : std::size_t { kEarlier, kLater, kYears, kMonths, kDays };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  // The elapsed time in years, counting a 360-day year.
  const double years = yearsOf(in, kYears, kMonths, kDays);
  calculators::Calculation calculation;
  // The annualized rate is (later/earlier)^(1/T) − 1, in percent. A CPI going from 100 to 121 over
  // 2 years gives 10.0000. T must be positive and the earlier CPI nonzero.
  calculation.results = {
      calculators::RoundToDecimals((std::pow(in.number(kLater) / in.number(kEarlier), 1.0 / years) - 1.0) * 100.0, 4)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription inflationRateCalculator() {
  auto calculator =
      plainCalculator("inflation-rate", "Calculate Annualized Rate Of Infaltion", "Calculate Rate of Inflation");
  calculator.fields = {calculators::amountField("earlier-cpi", "CPI at end of earlier period:   "),
                       calculators::amountField("later-cpi", "CPI at end of later period:  "), calculators::countField("years", "Time in Years:"),
                       calculators::countField("months", "Time in Months:"), calculators::countField("days", "Time in Days: ")};
  calculator.results = {calculators::resultField("inflation", "Annualized rate of inflation(%)   ", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
