// "Calculate Annualized Rate Of Infaltion": the yearly rate that takes the
// earlier consumer price index to the later one.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kEarlier, kLater, kYears, kMonths, kDays };

Outcome compute(const CalculationInputs& in) {
  const double years = yearsOf(in, kYears, kMonths, kDays);
  Calculation calculation;
  calculation.results = {
      RoundToDecimals((std::pow(in.number(kLater) / in.number(kEarlier), 1.0 / years) - 1.0) * 100.0, 4)};
  return calculation;
}

}  // namespace

CalculatorDescription inflationRateCalculator() {
  auto calculator =
      plainCalculator("inflation-rate", "Calculate Annualized Rate Of Infaltion", "Calculate Rate of Inflation");
  calculator.fields = {amountField("earlier-cpi", "CPI at end of earlier period:   "),
                       amountField("later-cpi", "CPI at end of later period:  "), countField("years", "Time in Years:"),
                       countField("months", "Time in Months:"), countField("days", "Time in Days: ")};
  calculator.results = {resultField("inflation", "Annualized rate of inflation(%)   ", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
