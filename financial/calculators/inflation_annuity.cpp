// "Investment required to fund an inflation annuity..": today's income inflated
// to retirement, paid for the years of retirement while it keeps growing with
// inflation and the investment earns its return.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` below, in the same order.
enum Field : std::size_t { kYearsBefore, kYearsOfIncome, kIncome, kInflationBefore, kInflationAfter, kReturn };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  // x is one year of inflation after retirement divided by one year of return. It is the ratio by
  // which each payment's present value changes from year to year.
  const double x = (1.0 + in.number(kInflationAfter) / 100.0) / (1.0 + in.number(kReturn) / 100.0);
  // The first payment is today's income inflated through the years before retirement.
  const double income = in.number(kIncome) * std::pow(1.0 + in.number(kInflationBefore) / 100.0, in.count(kYearsBefore));
  calculators::Calculation calculation;
  // A geometric sum of the payments income × x^k for k from 0 to n − 1, with the first one
  // undiscounted. The inflation after retirement must differ from the return, since x = 1 gives
  // 0/0. Example: income 1000, 0% inflation, 10% return and 2 years give 1000 × (1 + 1/1.1) ≈
  // 1909.09.
  calculation.results = {calculators::RoundToDecimals(income * (std::pow(x, in.count(kYearsOfIncome)) - 1.0) / (x - 1.0), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription inflationAnnuityCalculator() {
  auto calculator = plainCalculator("inflation-annuity", "Investment required to fund an inflation annuity..",
                                    "Calculate Investment");
  calculator.fields = {calculators::countField("years-before", "Years before retirement:"),
                       calculators::countField("years-of-income", "Years of retirement Income :"),
                       calculators::amountField("income", "Today's base Income :"),
                       calculators::rateField("inflation-before", "Inflation rate before retirement(%):"),
                       calculators::rateField("inflation-after", "Inflation rate after retirement(%):"),
                       calculators::rateField("return", "Return on investment during retirement(%) :")};
  calculator.results = {calculators::resultField("investment", "The Investment to fund the annuity is :", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
