// "Future Value of an Investment": the value grown period by period.
#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/schedule_calculator.h"
#include "financial/calculators/investment_common.h"
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` below, in the same order.
enum Field : std::size_t { kPresentValue, kPeriods, kRate, kMonths, kStart };
// The one sheet name is given both to the description and to the worksheet that compute attaches.
constexpr const char* kSheet = "FutureValueOfInvestment";

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const int periods = in.count(kPeriods);
  const int months = in.count(kMonths);
  // The period count is checked against the limit before any schedule is built.
  if (auto refusal = calculators::refuseLongSchedule(periods)) return *refusal;
  GrowthSchedule schedule =
      buildGrowthSchedule(in.number(kPresentValue), periods, in.number(kRate), months, in.date(kStart), kGrowthHeading);
  // The total investment time in months is periods times months per period: 8 periods of 3 months
  // give 24.
  const double totalMonths = static_cast<double>(periods) * months;
  const auto closing =
      growthClosingLines(schedule, calculators::formatText("%s %24d %s", {kInvestmentTimeLine, totalMonths, "months"}));
  calculators::Calculation calculation;
  // The result is the schedule's final value, not rounded here; the %.2f result format shows it.
  calculation.results = {schedule.finalValue};
  // The results are read from the schedule before it is moved into attachGrowthSchedule.
  attachGrowthSchedule(calculation, std::move(schedule), closing, kSheet);
  return calculation;
}

}  // namespace

calculators::CalculatorDescription investmentFutureValueCalculator() {
  // scheduleCalculator sets up the frame and receives the same sheet name that compute uses for
  // the worksheet.
  calculators::CalculatorDescription calculator = scheduleCalculator("investment-future-value", "Future Value of an Investment",
                                                     "Calculate Future Value", kSheet);
  calculator.fields = {calculators::amountField("present-value", "Present Value of an Investment:"),
                       calculators::countField("periods", "Number of Periods in Investment:"),
                       calculators::rateField("rate", "Annual interest rate:"), calculators::monthStepField("months", "Months per period:"),
                       calculators::dateField("start", "Start time:")};
  // The result label is the same text as the first closing line.
  calculator.results = {calculators::resultField("future-value", kFutureValueLine, "%.2f", "%s%.2f%s")};
  calculator.compute = compute;
  calculator.scheduleField = kPeriods;
  return calculator;
}

}  // namespace zentivo::financial
