// "Interest Rate Required to Reach Future Value of an Investment".
#include <cmath>

#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/schedule_calculator.h"
#include "financial/calculators/investment_common.h"
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/rounding.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

// Indices into the inputs, in the order of calculator.fields set in investmentRateCalculator.
enum Field : std::size_t { kPresentValue, kFutureValue, kPeriods, kMonths, kStart };
constexpr const char* kSheet = "InvestRate";
// This text is shared by the closing line and the result-field label; its trailing space is part
// of both.
constexpr const char* kRateLine = "The annual interest rate(%) is ";

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const int periods = in.count(kPeriods);
  const int months = in.count(kMonths);
  if (auto refusal = calculators::refuseLongSchedule(periods)) return *refusal;
  // Takes the periods-th root of future / present to get one period's growth, then converts the
  // excess to an annual percentage with 1200 / months. For example, 1000 growing to 1210 in 2
  // periods of 12 months gives 1.21^0.5 = 1.1, and 0.1 * 1200 / 12 = 10.00.
  const double rate = calculators::RoundToDecimals(
      (std::pow(in.number(kFutureValue) / in.number(kPresentValue), 1.0 / periods) - 1.0) * 1200.0 / months, 2);
  // The schedule uses the rounded rate, so its figures follow the displayed 2-decimal rate rather
  // than the exact root.
  GrowthSchedule schedule =
      buildGrowthSchedule(in.number(kPresentValue), periods, rate, months, in.date(kStart), kGrowthHeading);
  // The rate line is padded to a fixed width so it lines up beneath the schedule.
  const auto closing = growthClosingLines(schedule, calculators::formatText("%s  %22.2f", {kRateLine, rate}));
  calculators::Calculation calculation;
  calculation.results = {rate};
  attachGrowthSchedule(calculation, std::move(schedule), closing, kSheet);
  return calculation;
}

}  // namespace

calculators::CalculatorDescription investmentRateCalculator() {
  calculators::CalculatorDescription calculator = scheduleCalculator("investment-rate", "Interest Rate Required to Reach Future Value of an Investment",
                                                     "Calculate Interest Rate", kSheet);
  calculator.fields = {calculators::amountField("present-value", "Investment's Present Value:"),
                       calculators::amountField("future-value", "Investment's Desired Future Value:"),
                       calculators::countField("periods", "Number of periods in investment:"),
                       calculators::monthStepField("months", "Months in each period:"), calculators::dateField("start", "Start Time:")};
  calculator.results = {calculators::resultField("rate", kRateLine, "%.2f", "%s %.2f%s")};
  calculator.compute = compute;
  calculator.scheduleField = kPeriods;
  return calculator;
}

}  // namespace zentivo::financial
