// "Savings Accumulated...": what a yearly saving grows to, with its table.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/report_text.h"
#include "financial/calculators/saving_table.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

// Indices into calculator.fields at 536, in the same order.
enum Field : std::size_t { kInvestment, kYears, kRate, kStart };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const int years = in.count(kYears);
  // Refuses before the table is built when the year count exceeds the schedule limit.
  if (auto refusal = calculators::refuseLongSchedule(years)) return *refusal;
  // Index 0 of the group at 538 is "Beginning of Year"; any other index is taken as end of year.
  const auto timing = in.choice(0) == 0 ? PaymentTiming::BeginningOfYear : PaymentTiming::EndOfYear;
  calculators::Calculation calculation;
  // The result is the last year's value that fillSavingTable returns.
  calculation.results = {
      fillSavingTable(calculation, in.number(kInvestment), years, in.number(kRate), in.date(kStart), timing)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription savingsAccumulatedCalculator() {
  auto calculator = listingCalculator("savings-accumulated", "Savings Accumulated...", "Calculate Savings");
  calculator.fields = {calculators::amountField("investment", "Annual Investment:"), calculators::countField("years", "Number of Years:"),
                       calculators::rateField("rate", "Interest Rate:"), calculators::dateField("start", "Start Time:")};
  calculator.choiceGroups = {
      {"payments", "Payments Made:", {{"Beginning of Year", "Beginning of Year"}, {"End of Year", "End of Year"}}, 0, true}};
  calculator.results = {calculators::resultField("savings", "Savings:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  calculator.scheduleField = kYears;
  calculator.hasSchedule = true;
  calculator.saveText = calculators::scheduleReportText;  // a text file holds the table's lines
  // Must equal kSheet in saving_table.cpp, which names the worksheet the table is stored as.
  calculator.worksheetName = "SaveGoal";
  return calculator;
}

}  // namespace zentivo::financial
