// "Periods to Reach Future Value of an Investment": whole periods needed.
#include <climits>
#include <cmath>

#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/schedule_calculator.h"
#include "financial/calculators/investment_common.h"
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kPresentValue, kFutureValue, kRate, kMonths, kStart };
constexpr const char* kSheet = "FutureValueOfInvestment";

// The count is rounded up to a whole period; NaN or infinite stays as it is.
double periodsNeeded(double presentValue, double futureValue, double rate, int months) {
  // The rate is an annual percentage, so months * rate / 1200 is the growth rate of one period,
  // and the logarithm ratio solves (1 + r)^x = future / present. For example, present 1000, future
  // 2000, rate 12 and months 1 give ln 2 / ln 1.01 ≈ 69.66.
  const double x = std::log(futureValue / presentValue) / std::log(1.0 + months * rate / 1200.0);
  // Magnitudes beyond INT_MAX are also returned unrounded, so trunc is only applied to values that
  // fit a whole count.
  if (!std::isfinite(x) || std::fabs(x) > INT_MAX) return x;
  // trunc plus one for any fraction rounds toward +infinity for either sign: 69.66 becomes 70, an
  // exact 70 stays 70, and −2.5 truncates to −2, where x > −2 fails, so it stays −2.
  double periods = std::trunc(x);
  if (x > periods) periods += 1;
  return periods;
}

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const int months = in.count(kMonths);
  const double periods = periodsNeeded(in.number(kPresentValue), in.number(kFutureValue), in.number(kRate), months);
  // The rounded count is checked first, so a refusal ends the calculation before any schedule is
  // built.
  if (auto refusal = calculators::refuseLongSchedule(periods)) return *refusal;
  // A NaN or infinite count is passed to the schedule builder as 0, while the result field still
  // receives the unrounded non-finite value.
  GrowthSchedule schedule = buildGrowthSchedule(in.number(kPresentValue), std::isfinite(periods) ? periods : 0,
                                                in.number(kRate), months, in.date(kStart), "%s%56s%47s");
  // The closing line reports the total length in months, periods * months; for example, 70 periods
  // of 1 month print 70.
  const auto closing =
      growthClosingLines(schedule, calculators::formatText("%s %26d %s", {kInvestmentTimeLine, periods * months, "months"}));
  calculators::Calculation calculation;
  // Results follow the order of calculator.results, which has the single "periods" entry.
  calculation.results = {periods};
  attachGrowthSchedule(calculation, std::move(schedule), closing, kSheet);
  return calculation;
}

}  // namespace

calculators::CalculatorDescription investmentPeriodsCalculator() {
  calculators::CalculatorDescription calculator = scheduleCalculator("investment-periods", "Periods to Reach Future Value of an Investment",
                                                     "Calculate Number of Periods", kSheet);
  calculator.fields = {calculators::amountField("present-value", "Present Value of an Investment:"),
                       calculators::amountField("future-value", "Future Value of your Investment:"),
                       calculators::rateField("rate", "Annual interest rate:"), calculators::monthStepField("months", "Months per period:"),
                       calculators::dateField("start", "Start Time:")};
  calculator.results = {
      calculators::resultField("periods", "To reach this investment goal, the total number of periods is:", "%d", "%s %d%s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
