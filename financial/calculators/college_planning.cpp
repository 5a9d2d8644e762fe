// "College Planning taking Inflation into account": today's cost of college
// inflated to the year it is paid, in whole units, with the year list.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/inflation_year_list.h"
#include "calculators/rounding.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` as set up below, in the same order, so the two must change together.
enum Field : std::size_t { kInflation, kCost, kYears };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const int years = in.count(kYears);
  // The list prints two years to a line, so half the year count is checked against the schedule
  // limit. A refusal returns before anything is computed.
  if (auto refusal = calculators::refuseLongSchedule(years / 2.0)) return *refusal;
  const double inflation = in.number(kInflation);
  calculators::Calculation calculation;
  // The cost is grown at compound inflation and rounded to whole units: 10000 at 5% over 2 years
  // gives 11025.
  calculation.results = {calculators::RoundToDecimals(in.number(kCost) * std::pow(1.0 + inflation / 100.0, years), 0)};
  // The year list is built from the unrounded cost, and each of its years is rounded separately.
  calculation.scheduleLines = inflationYearList(in.number(kCost), inflation, years);
  return calculation;
}

}  // namespace

calculators::CalculatorDescription collegePlanningCalculator() {
  auto calculator = listingCalculator("college-planning", "College Planning taking Inflation into account",
                                      "Calculate Future Cost");
  calculator.fields = {calculators::rateField("inflation", "Inflation Rate(%):"), calculators::amountField("cost", "Cost of college now:"),
                       calculators::countField("years", "How many years in Future:")};
  calculator.results = {calculators::resultField("future-cost", "The future cost is:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  // Points the schedule at the years field, the same count that compute checks against the limit.
  calculator.scheduleField = kYears;
  return calculator;
}

}  // namespace zentivo::financial
