// "Calculate The Interest Rate of an Equipment Lease": the rate at which the
// lease payments, the buyout, the restocking fee and the fees are worth the
// cost less the down payment and the payments in advance.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/rate_search.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` below, in the same order.
enum Field : std::size_t { kCost, kPeriods, kInAdvance, kBuyout, kDown, kPayment, kRestocking, kFees };
// The choice index of daily compounding: the last of kAllCompounding's five entries.
constexpr int kDaily = 4;

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double periods = in.count(kPeriods);
  const double inAdvance = in.count(kInAdvance);
  const double buyout = in.number(kBuyout);
  const double payment = in.number(kPayment);
  // The restocking fee and the fees in advance are added to the value undiscounted, at every trial
  // rate.
  const double fixed = in.count(kRestocking) + in.number(kFees);
  // Daily compounding here counts 360 periods a year at a 360-day rate.
  const CompoundingChoice& compounding = compoundingAt(kAllCompounding, in.choice(0));
  // m is compounding periods per year and p is payments per year, so m/p is the number of
  // compounding periods in one payment period.
  const double m = in.choice(0) == kDaily ? 360.0 : compounding.periodsPerYear;
  const double p = seriesAt(kToMonthly, in.choice(1)).paymentsPerYear;
  RateSearch search;
  // The target excludes the down payment and the payments in advance, which are paid at signing
  // and so are never discounted.
  search.cost = in.number(kCost) - in.number(kDown) - inAdvance * payment;
  search.value = [&](double rate) {
    // Turns the annual percent into a rate per payment period. If ratePeriodsPerYear and m are
    // both 12 and p is 4, then 12% gives 1.01^3 − 1 ≈ 0.030301.
    const double i = std::pow(1.0 + rate / (100.0 * compounding.ratePeriodsPerYear), m / p) - 1.0;
    // Only the payments left after those in advance form the series, but the buyout is discounted
    // over the full term.
    return presentValueOfSeries(payment, i, periods - inAdvance) + buyout / std::pow(1.0 + i, periods) + fixed;
  };
  // The trend is given the same series and discount terms as value, but not the undiscounted fixed
  // amount.
  search.trend = trendOfTerms({seriesTerm(payment, periods - inAdvance), discountTerm(buyout, periods)});
  calculators::Calculation calculation;
  // The rate from searchRate is the only result and is not rounded here.
  calculation.results = {searchRate(search)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription equipmentLeaseRateCalculator() {
  auto calculator = plainCalculator("equipment-lease-rate", "Calculate The Interest Rate of an Equipment Lease",
                                    "Calculate Interest Rate");
  calculator.fields = {calculators::amountField("cost", "Cost basis to acquire equipment:"),
                       calculators::countField("periods", "Time of the lease in compound:"),
                       calculators::countField("in-advance", "Less: number of payments in advance:"),
                       calculators::amountField("buyout", "End  of lease buyout:"), calculators::amountField("down", "Less: Down Payment:"),
                       calculators::amountField("payment", "One equal lease payment:"),
                       calculators::countField("restocking-fee", "Restocking fee in lieu of an end of lease buyout:"),
                       calculators::amountField("fees", "Fees in advance:")};
  // This group order makes choice(0) the compounding and choice(1) the series, which compute
  // relies on.
  calculator.choiceGroups = {compoundingGroup(kAllCompounding), seriesGroup(kToMonthly)};
  calculator.results = {calculators::resultField("rate", "The Interest Rate of an Equipment is(%):", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
