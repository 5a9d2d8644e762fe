// "Calculate Present Value of the single future income": one future income
// discounted over years, months and days.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into calculator.fields at 651, in the same order.
enum Field : std::size_t { kRate, kIncome, kYears, kMonths, kDays };
// Index 4 of the compounding choices is treated as daily, on a 360-day year.
constexpr int kDaily = 4;

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double m = in.choice(0) == kDaily ? 360.0 : compoundingAt(kAllCompounding, in.choice(0)).periodsPerYear;
  // The years, months and days fields combined into one span in years.
  const double years = yearsOf(in, kYears, kMonths, kDays);
  calculators::Calculation calculation;
  // Discounts the income by (1 + r/m)^(m*years). For example, 1000 at 6 compounded monthly over 2
  // years gives 1000/1.12716 = 887.19.
  calculation.results = {
      calculators::RoundToDecimals(in.number(kIncome) / std::pow(1.0 + in.number(kRate) / (100.0 * m), m * years), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription singleFutureIncomeCalculator() {
  auto calculator = plainCalculator("single-future-income", "Calculate Present Value of the single future income",
                                    "Calculate Present Value");
  calculator.fields = {calculators::rateField("rate", "Interest Rate :"), calculators::amountField("income", "Single Future Income :"),
                       calculators::countField("years", "Time in Years :"), calculators::countField("months", "Time in Months :"),
                       calculators::countField("days", "Time in Days :")};
  calculator.choiceGroups = {compoundingGroup(kAllCompounding)};
  calculator.results = {calculators::resultField("present-value", "Present Value of future income : ", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
