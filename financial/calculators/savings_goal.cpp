// "Calculate the Annual Investment for a Goal": the yearly saving that reaches
// the goal, with its table.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/report_text.h"
#include "financial/calculators/saving_table.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

// Indices into calculator.fields at 583, in the same order.
enum Field : std::size_t { kGoal, kYears, kRate, kStart };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const int years = in.count(kYears);
  if (auto refusal = calculators::refuseLongSchedule(years)) return *refusal;
  const double rate = in.number(kRate) / 100.0;
  // Yearly deposit that grows to the goal when made at each year's end. For example, a goal of
  // 10000 at 5 over 10 years gives 500/0.628895 = 795.05.
  const double investment = in.number(kGoal) * rate / (std::pow(1.0 + rate, years) - 1.0);
  calculators::Calculation calculation;
  calculation.results = {investment};
  // End-of-year timing matches the formula at 571, so the table's last value reaches the goal. The
  // returned value is not needed.
  fillSavingTable(calculation, investment, years, in.number(kRate), in.date(kStart), PaymentTiming::EndOfYear);
  return calculation;
}

}  // namespace

calculators::CalculatorDescription savingsGoalCalculator() {
  auto calculator =
      listingCalculator("savings-goal", "Calculate the Annual Investment for a Goal", "Calculate Annual Investment");
  calculator.fields = {calculators::amountField("goal", "Savings Goal:"), calculators::countField("years", "Number of Years:"),
                       calculators::rateField("rate", "Interest Rate:"), calculators::dateField("start", "Start Time:")};
  calculator.results = {calculators::resultField("investment", "Annual Investment:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  calculator.scheduleField = kYears;
  calculator.hasSchedule = true;
  calculator.saveText = calculators::scheduleReportText;  // a text file holds the table's lines
  // Must equal kSheet in saving_table.cpp.
  calculator.worksheetName = "SaveGoal";
  return calculator;
}

}  // namespace zentivo::financial
