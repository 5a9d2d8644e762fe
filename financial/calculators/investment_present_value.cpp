// "Present Value of an Investment Required": the initial investment needed.
#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/schedule_calculator.h"
#include "financial/calculators/investment_common.h"
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/rounding.h"
#include "financial/tvm_formulas.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

// Indices into the inputs; they must stay in the order of calculator.fields set in
// investmentPresentValueCalculator.
enum Field : std::size_t { kFutureValue, kPeriods, kRate, kMonths, kStart };
constexpr const char* kSheet = "InvestPresentValue";
// This text serves as both the closing line of the schedule and the label of the result field.
constexpr const char* kPresentValueLine = "The Initial Investment Required is";

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const int periods = in.count(kPeriods);
  const int months = in.count(kMonths);
  // The refusal is tested before any arithmetic, so an overlong count never reaches repeatedPower
  // or the schedule.
  if (auto refusal = calculators::refuseLongSchedule(periods)) return *refusal;
  const double growth = investmentGrowthFactor(in.number(kRate), months);
  // The future value is divided by the one-period growth factor raised to the count, then rounded
  // to cents. The rounded figure seeds the schedule, so the schedule starts from the amount shown
  // as the result.
  const double presentValue = calculators::RoundToDecimals(in.number(kFutureValue) / repeatedPower(growth, periods), 2);
  GrowthSchedule schedule =
      buildGrowthSchedule(presentValue, periods, in.number(kRate), months, in.date(kStart), kGrowthHeading);
  // The closing lines are built from the finished schedule plus one line that states the present
  // value.
  const auto closing = growthClosingLines(schedule, calculators::formatText("%s  %18.2f", {kPresentValueLine, presentValue}));
  calculators::Calculation calculation;
  calculation.results = {presentValue};
  attachGrowthSchedule(calculation, std::move(schedule), closing, kSheet);
  return calculation;
}

}  // namespace

calculators::CalculatorDescription investmentPresentValueCalculator() {
  calculators::CalculatorDescription calculator = scheduleCalculator("investment-present-value", "Present Value of an Investment Required",
                                                     "Calculate Initial Investment", kSheet);
  calculator.fields = {calculators::amountField("future-value", "Future Value of Investment"),
                       calculators::countField("periods", "Number of Periods in investment:"),
                       calculators::rateField("rate", "Annual interest rate:"), calculators::monthStepField("months", "Months per period:"),
                       calculators::dateField("start", "Start Time:")};
  calculator.results = {calculators::resultField("present-value", kPresentValueLine, "%.2f", "%s %.2f%s")};
  calculator.compute = compute;
  // Names the periods field, the input whose count sets the number of schedule rows passed to
  // buildGrowthSchedule.
  calculator.scheduleField = kPeriods;
  return calculator;
}

}  // namespace zentivo::financial
