// "Calculate Retirement Income Investments - Monthly Payout": what to invest
// each period until retirement to fund a monthly income during retirement.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into calculator.fields at 255, in the same order.
enum Field : std::size_t { kYearsUntil, kYearsOfIncome, kIncome, kAccumulationRate, kPayoutRate };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const CompoundingChoice& compounding = compoundingAt(kAllCompounding, in.choice(0));
  // Monthly rate equal to the payout rate. The nominal rate is split by ratePeriodsPerYear and
  // then raised to periodsPerYear/12. For example, 6 compounded quarterly gives 1.015^(1/3) - 1 ≈
  // 0.004975.
  const double j = std::pow(1.0 + in.number(kPayoutRate) / (100.0 * compounding.ratePeriodsPerYear),
                            compounding.periodsPerYear / 12.0) -
                   1.0;
  // Balance needed at retirement: the present value of the monthly income over 12 months per year
  // of income.
  const double needed = presentValueOfSeries(in.number(kIncome), j, 12.0 * in.count(kYearsOfIncome));
  const double i = seriesRateOf(in, kAllCompounding, kAllSeries, in.number(kAccumulationRate));
  // Deposit count during accumulation: the years until retirement times the payments per year of
  // the series chosen in group 1.
  const double payments = in.count(kYearsUntil) * seriesAt(kAllSeries, in.choice(1)).paymentsPerYear;
  calculators::Calculation calculation;
  // Spreads the needed balance over deposits made at the start of each period, rounded to cents.
  calculation.results = {calculators::RoundToDecimals(needed / dueSeriesFactor(i, payments), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription retirementIncomeMonthlyCalculator() {
  auto calculator = plainCalculator("retirement-income-monthly",
                                    "Calculate Retirement Income Investments - Monthly Payout", "Calculate Investment");
  calculator.fields = {calculators::countField("years-until", "Years until retirement starts:"),
                       calculators::countField("years-of-income", "Years of retirement income:"),
                       calculators::amountField("income", "One monthly retirement income:"),
                       calculators::rateField("accumulation-rate", "Interest rate earned during accumulation phase(%):"),
                       calculators::rateField("payout-rate", "Interest rate earned during payout phase(%):")};
  calculator.choiceGroups = {compoundingGroup(kAllCompounding), seriesGroup(kAllSeries)};
  calculator.results = {
      calculators::resultField("investment", "Investments each period during accumulation phase:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
