// "Calculate the Interest Rate of Mortgage Points": the rate the borrower pays
// when the points are financed with the loan.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/rate_search.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kAmount, kRate, kPeriods, kPoints };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double amount = in.number(kAmount);
  const double periods = in.count(kPeriods);
  // The nominal rate is split by ratePeriodsPerYear of the compounding chosen in group 0. For
  // example, 6 with 12 periods gives j = 0.005.
  const double m = compoundingAt(kAllCompounding, in.choice(0)).ratePeriodsPerYear;
  const double j = in.number(kRate) / (100.0 * m);
  const double q = std::pow(1.0 + j, periods);
  // Level payment on the amount plus the points financed with it. An amount of 100000 with 2
  // points is repaid as 102000. searchRate then finds the rate at which this payment's present
  // value equals only the 100000 received, which is above the nominal rate.
  const double payment = (amount + amount * in.number(kPoints) / 100.0) * j * q / (q - 1.0);
  RateSearch search;
  search.cost = amount;
  // The lambda holds payment and m by reference. This works because searchRate runs at 28 while
  // compute's locals are still alive.
  search.value = [&](double rate) { return presentValueOfSeries(payment, rate / (100.0 * m), periods); };
  search.trend = trendOfTerms({seriesTerm(payment, periods)});
  calculators::Calculation calculation;
  calculation.results = {searchRate(search)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription mortgagePointsCalculator() {
  auto calculator = plainCalculator("mortgage-points", "Calculate the Interest Rate of Mortgage Points",
                                    "Calculate Interest Rate");
  calculator.fields = {calculators::amountField("amount", "Loan Amount:"), calculators::rateField("rate", "Nominal Interest Rate:"),
                       calculators::countField("periods", "Time of Loan in Periods:"), calculators::rateField("points", "Points:")};
  calculator.choiceGroups = {compoundingGroup(kAllCompounding, 3)};
  calculator.results = {calculators::resultField("rate-with-points", "The Interest Rate with Points is:", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
