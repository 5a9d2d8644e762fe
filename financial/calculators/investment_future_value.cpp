// "Future Value of an Investment": the value grown period by period.
#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/schedule_calculator.h"
#include "financial/calculators/investment_common.h"
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/schedule_limit.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kPresentValue, kPeriods, kRate, kMonths, kStart };
constexpr const char* kSheet = "FutureValueOfInvestment";

Outcome compute(const CalculationInputs& in) {
  const int periods = in.count(kPeriods);
  const int months = in.count(kMonths);
  if (auto refusal = refuseLongSchedule(periods)) return *refusal;
  GrowthSchedule schedule =
      buildGrowthSchedule(in.number(kPresentValue), periods, in.number(kRate), months, in.date(kStart), kGrowthHeading);
  const double totalMonths = static_cast<double>(periods) * months;
  const auto closing =
      growthClosingLines(schedule, formatText("%s %24d %s", {kInvestmentTimeLine, totalMonths, "months"}));
  Calculation calculation;
  calculation.results = {schedule.finalValue};
  attachGrowthSchedule(calculation, std::move(schedule), closing, kSheet);
  return calculation;
}

}  // namespace

CalculatorDescription investmentFutureValueCalculator() {
  CalculatorDescription calculator = scheduleCalculator("investment-future-value", "Future Value of an Investment",
                                                     "Calculate Future Value", kSheet);
  calculator.fields = {amountField("present-value", "Present Value of an Investment:"),
                       countField("periods", "Number of Periods in Investment:"),
                       rateField("rate", "Annual interest rate:"), monthStepField("months", "Months per period:"),
                       dateField("start", "Start time:")};
  calculator.results = {resultField("future-value", kFutureValueLine, "%.2f", "%s%.2f%s")};
  calculator.compute = compute;
  calculator.scheduleField = kPeriods;
  return calculator;
}

}  // namespace zentivo::financial
