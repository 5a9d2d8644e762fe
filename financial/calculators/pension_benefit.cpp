// "Pension Benefit Based On Age of Retirement": the annual pension a balance
// pays over the life expectancy, for each retirement age up to 70.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/report_text.h"
#include "calculators/printf_format.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into calculator.fields at 160. kLifeExpectancy is not typed by the user: compute fills
// it, and fieldReadOnly locks it.
enum Field : std::size_t { kFirstAge, kLifeExpectancy, kBalance, kIncrease, kRate };
// The same name names the worksheet built in compute and calculator.worksheetName at 171.
constexpr const char* kSheet = "RetirementPesion";
// Bounds of kLifeExpectancies: ages 45 to 70 are its 26 entries.
constexpr int kYoungest = 45;
constexpr int kOldest = 70;

// Years of life expectancy at ages 45 to 70.
constexpr double kLifeExpectancies[] = {31.1, 30.2, 29.3, 28.4, 27.4, 26.7, 25.8, 24.4, 23.6,
                                        22.7, 21.9, 21.2, 20.4, 19.6, 18.9, 18.2, 17.5, 16.8,
                                        16.1, 15.4, 14.8, 14.2, 13.6, 12.8, 12.2, 11.2};

// Indexes by age - 45, so the age must lie in 45..70. Compute keeps firstAge in range, and the
// loop stops at 70.
double lifeExpectancyAt(int age) { return kLifeExpectancies[age - kYoungest]; }

// Yearly payment that uses up `balance` over `years` at the rate, rounded to whole units.
// Fractional years work through pow. For example, 100000 at 5 over 20 years gives q ≈ 2.6533 and a
// pension of 8024.
double annualPension(double balance, double ratePercent, double years) {
  const double q = std::pow(1.0 + ratePercent / 100.0, years);
  return calculators::RoundToDecimals(balance * (ratePercent / 100.0) * q / (q - 1.0), 0);
}

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  int firstAge = in.count(kFirstAge);
  // An age outside 45..70 becomes 45 instead of reading past the table. The adjusted age is what
  // gets written back at 136.
  if (firstAge < kYoungest || firstAge > kOldest) firstAge = kYoungest;
  const double balance = in.number(kBalance);
  const double rate = in.number(kRate);
  const double increase = in.number(kIncrease);

  calculators::Calculation calculation;
  // The result uses the unrounded balance, while the schedule's first row uses the balance rounded
  // to whole units. The two agree only when the balance is whole.
  calculation.results = {annualPension(balance, rate, lifeExpectancyAt(firstAge))};
  // Writes the adjusted age and its table life expectancy back into their fields.
  calculation.filledFields = {{kFirstAge, calculators::formatText("%d", {firstAge})},
                              {kLifeExpectancy, calculators::formatText("%.1f", {lifeExpectancyAt(firstAge)})}};
  // Column widths 14/20/30/20 match the row format at 145.
  calculation.scheduleLines.push_back(calculators::formatText(
      "%14s%20s%30s%20s", {"Retirement age", "Pension balance", "Expectation of life in years", "Annual pension"}));
  calculators::WorksheetTable sheet{kSheet, {"Retirement age", "Pension balance", "Expectation of life in years", "Annual pension"}, {}};
  for (int age = firstAge; age <= kOldest; ++age) {
    // The balance compounds by the increase rate for each year retirement is deferred. 100000 at 3
    // deferred 2 years gives 106090.
    const double grown = calculators::RoundToDecimals(balance * std::pow(1.0 + increase / 100.0, age - firstAge), 0);
    const double years = lifeExpectancyAt(age);
    const double pension = annualPension(grown, rate, years);
    calculation.scheduleLines.push_back(calculators::formatText("%14d%20.0f%30.1f%20.0f", {age, grown, years, pension}));
    sheet.rows.push_back({calculators::formatText("%d", {age}), calculators::formatText("%.0f", {grown}), calculators::formatText("%.1f", {years}),
                          calculators::formatText("%.0f", {pension})});
  }
  calculation.worksheet = std::move(sheet);
  return calculation;
}

// Only the life expectancy field is read-only; the first argument is not used.
bool fieldReadOnly(const std::vector<int>&, std::size_t field) { return field == kLifeExpectancy; }

}  // namespace

calculators::CalculatorDescription pensionBenefitCalculator() {
  auto calculator =
      listingCalculator("pension-benefit", "Pension Benefit Based On Age of Retirement", "Calculate Pension");
  calculator.fields = {calculators::countField("first-age", "Retirement ages - first age analyzed:"),
                       calculators::amountField("life-expectancy", "Life Expectancy:"),
                       calculators::amountField("balance", "Pension balance at first period analyzed:"),
                       calculators::rateField("increase", "Amount Pension increases each year retirement is deferred:"),
                       calculators::rateField("rate", "Annual interest rate earned each year after retirement:")};
  calculator.fields[kLifeExpectancy].displayFormat = "%.1f";
  calculator.results = {calculators::resultField("pension", "The Pension is:", "%.0f", "%s%f%4s")};
  calculator.compute = compute;
  calculator.fieldReadOnly = fieldReadOnly;
  calculator.hasSchedule = true;
  calculator.saveText = calculators::scheduleReportText;  // a text file holds the table's lines
  calculator.worksheetName = kSheet;
  return calculator;
}

}  // namespace zentivo::financial
