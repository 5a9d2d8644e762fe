// "College Planning taking Inflation into account": today's cost of college
// inflated to the year it is paid, in whole units, with the year list.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/inflation_year_list.h"
#include "calculators/rounding.h"
#include "calculators/schedule_limit.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kInflation, kCost, kYears };

Outcome compute(const CalculationInputs& in) {
  const int years = in.count(kYears);
  if (auto refusal = refuseLongSchedule(years / 2.0)) return *refusal;
  const double inflation = in.number(kInflation);
  Calculation calculation;
  calculation.results = {RoundToDecimals(in.number(kCost) * std::pow(1.0 + inflation / 100.0, years), 0)};
  calculation.scheduleLines = inflationYearList(in.number(kCost), inflation, years);
  return calculation;
}

}  // namespace

CalculatorDescription collegePlanningCalculator() {
  auto calculator = listingCalculator("college-planning", "College Planning taking Inflation into account",
                                      "Calculate Future Cost");
  calculator.fields = {rateField("inflation", "Inflation Rate(%):"), amountField("cost", "Cost of college now:"),
                       countField("years", "How many years in Future:")};
  calculator.results = {resultField("future-cost", "The future cost is:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  calculator.scheduleField = kYears;
  return calculator;
}

}  // namespace zentivo::financial
