// "Calculate Interest Rate of Automobile Lease(monthly compounding and monthly
// Payments)": the rate at which the lease payments, the purchase option and the
// fees are worth the cost less the down payment and the payments in advance.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/rate_search.h"

namespace zentivo::financial {
namespace {

// Field indices in the order the fields are listed in automobileLeaseCalculator. The exercised
// flag and the borrowing rate come last.
enum Field : std::size_t { kMonths, kInAdvance, kOption, kPayment, kDown, kCost, kFees, kExercised, kBorrowing };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double months = in.count(kMonths);
  const double inAdvance = in.count(kInAdvance);
  const double option = in.number(kOption);
  const double payment = in.number(kPayment);
  const double fees = in.number(kFees);
  // The flag field is read as a count, and any nonzero value means the purchase option is
  // exercised.
  const bool exercised = in.count(kExercised) != 0;
  const double borrowing = in.number(kBorrowing);
  RateSearch search;
  // The amount to be matched is the purchase cost less the down payment and less the payments made
  // in advance. Those payments are paid at signing, so they are not discounted.
  search.cost = in.number(kCost) - in.number(kDown) - inAdvance * payment;
  search.value = [&](double rate) {
    // The monthly rate is the yearly percentage spread over 12 months, so i = R/1200.
    const double i = rate / 1200.0;
    // An exercised option is discounted at the lessee's borrowing rate, which does not move with
    // R. Otherwise the option is discounted at the searched rate.
    const double optionRate = exercised ? borrowing : rate;
    // Only the months − inAdvance payments still due are discounted as a series. The fees are
    // added at face value.
    return presentValueOfSeries(payment, i, months - inAdvance) + option / std::pow(1.0 + optionRate / 1200.0, months) +
           fees;
  };
  // The trend uses only the terms that move with R. An exercised option contributes 0 because its
  // discount is fixed by the borrowing rate.
  search.trend =
      trendOfTerms({seriesTerm(payment, months - inAdvance), exercised ? 0 : discountTerm(option, months)});
  search.stopBelowCost = true;
  calculators::Calculation calculation;
  calculation.results = {searchRate(search)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription automobileLeaseCalculator() {
  auto calculator = plainCalculator(
      "automobile-lease", "Calculate Interest Rate of Automobile Lease(monthly compounding and monthly Payments)",
      "Calculate Interest Rate");
  calculator.fields = {calculators::countField("months", "Time of Lease in months: "),
                       calculators::countField("in-advance", "Number of payments in advance:"),
                       calculators::amountField("option", "Option to purchase at lease end:"),
                       calculators::amountField("payment", "One equal monthly lease payment:"),
                       calculators::amountField("down", "Less: down payment:"), calculators::amountField("cost", "Cost to acquire if purchased:"),
                       calculators::amountField("fees", "Fees in advance:"), calculators::flagField("exercised", "Option To Purchase is Exercised"),
                       calculators::rateField("borrowing-rate", "Lessee's implicit borrowing rate(%): ")};
  // There is one result, shown to four decimals.
  calculator.results = {calculators::resultField("rate", "Interest rate of lease(%):", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
