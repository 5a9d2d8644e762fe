// "Calculate Total Returns % Converted to Annualized Returns %": the yearly
// rate whose growth over the time gives the total return.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/rate_search.h"

namespace zentivo::financial {
namespace {

// Field indices in the order the fields are listed in annualizedReturnsCalculator; in.number and
// yearsOf read the inputs by these positions.
enum Field : std::size_t { kTotalReturn, kYears, kMonths, kDays };
constexpr int kDaily = 4;

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double years = yearsOf(in, kYears, kMonths, kDays);
  // m is the number of compounding periods per year: the daily choice uses 360, and every other
  // choice uses the table's periodsPerYear.
  const double m = in.choice(0) == kDaily ? 360.0 : compoundingAt(kAllCompounding, in.choice(0)).periodsPerYear;
  RateSearch search;
  search.cost = in.number(kTotalReturn);
  // The value is the grown total in percent, 100·(1 + R/(100·m))^(m·years). For example, with m =
  // 1 and two years, an entered total of 121 is met at R = 10, because 100·1.1² = 121.
  search.value = [&](double rate) { return 100.0 * std::pow(1.0 + rate / (100.0 * m), m * years); };
  // With positive time the value rises with the rate and with negative time it falls. With zero
  // time it stays at 100 for every rate.
  search.trend = years > 0 ? ValueTrend::Increasing : years < 0 ? ValueTrend::Decreasing : ValueTrend::Constant;
  calculators::Calculation calculation;
  // The only result is the rate the search finds for the entered total.
  calculation.results = {searchRate(search)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription annualizedReturnsCalculator() {
  auto calculator = plainCalculator("annualized-returns", "Calculate Total Returns % Converted to Annualized Returns %",
                                    "Calculate Annualized Returns");
  calculator.fields = {calculators::rateField("total-return", "Total Returns %:"), calculators::countField("years", "Time in Years:"),
                       calculators::countField("months", "Time in Months:"), calculators::countField("days", "Time in Days:")};
  calculator.choiceGroups = {compoundingGroup(kAllCompounding)};
  calculator.results = {calculators::resultField("annualized", "Annualized ROI is    ", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
