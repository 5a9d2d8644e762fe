// "Retirement Planning taking Inflation into account...": today's yearly
// income inflated to a future year, with the year list.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/inflation_year_list.h"
#include "calculators/rounding.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

// Indices into calculator.fields at 300, in the same order.
enum Field : std::size_t { kInflation, kIncome, kYears };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const int years = in.count(kYears);
  // The schedule limit is tested against half the year count. A refusal returns before anything is
  // computed.
  if (auto refusal = calculators::refuseLongSchedule(years / 2.0)) return *refusal;
  const double inflation = in.number(kInflation);
  calculators::Calculation calculation;
  // Income compounded by inflation over the years. For example, 40000 at 3 for 10 years gives
  // 40000*1.343916 = 53756.66.
  calculation.results = {calculators::RoundToDecimals(in.number(kIncome) * std::pow(1.0 + inflation / 100.0, years), 2)};
  calculation.scheduleLines = inflationYearList(in.number(kIncome), inflation, years);
  return calculation;
}

}  // namespace

calculators::CalculatorDescription retirementInflationCalculator() {
  auto calculator = listingCalculator("retirement-inflation", "Retirement Planning taking Inflation into account...",
                                      "Calculate Future Income");
  calculator.fields = {calculators::rateField("inflation", "Inflation Rate(%) :"),
                       calculators::amountField("income", "Amount of income per year needed to live on now:"),
                       calculators::countField("years", "How many years in Future :")};
  calculator.results = {calculators::resultField(
      "future-income",
      "Due to inflation, to have the same lifestyle in the future the yearly income will need to be:", "%.2f",
      "%s%f%4s")};
  calculator.compute = compute;
  // Names the years field as the one that sets the schedule's length.
  calculator.scheduleField = kYears;
  return calculator;
}

}  // namespace zentivo::financial
