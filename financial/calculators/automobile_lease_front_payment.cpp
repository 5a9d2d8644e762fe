// "Calculate Interest Rate of Automobile Lease - Front Payment (monthly
// compounding and monthly Payments)": one payment up front instead of a series.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/rate_search.h"

namespace zentivo::financial {
namespace {

// The number of payments in advance is kept with the inputs but not used.
enum Field : std::size_t { kMonths, kInAdvance, kOption, kUpFront, kDown, kCost, kFees };

// The value is a fixed part paid at signing plus the purchase option discounted monthly. Only the
// option term depends on the rate.
calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double months = in.count(kMonths);
  const double option = in.number(kOption);
  // The single up-front payment and the fees are both paid at signing, so they enter the value
  // undiscounted.
  const double fixed = in.number(kUpFront) + in.number(kFees);
  RateSearch search;
  // Only the down payment is taken off the cost. The in-advance count never enters this
  // calculation.
  search.cost = in.number(kCost) - in.number(kDown);
  // For example, an option of 10000 over 12 months at R = 12 is worth 10000/1.01^12 ≈ 8874.49, and
  // the fixed part is added to that.
  search.value = [&](double rate) { return fixed + option / std::pow(1.0 + rate / 1200.0, months); };
  // The option is the only term the trend sees, so an option of 0 leaves the value flat in R.
  search.trend = trendOfTerms({discountTerm(option, months)});
  calculators::Calculation calculation;
  calculation.results = {searchRate(search)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription automobileLeaseFrontPaymentCalculator() {
  auto calculator = plainCalculator(
      "automobile-lease-front-payment",
      "Calculate Interest Rate of Automobile Lease - Front Payment (monthly compounding and monthly Payments)",
      "Calculate Interest Rate");
  // The in-advance field stays second so that the field positions line up with the Field indices.
  calculator.fields = {calculators::countField("months", "Time of Lease in months:"),
                       calculators::countField("in-advance", "Number of payments in advance:"),
                       calculators::amountField("option", "Option to purchase at lease end:"),
                       calculators::amountField("up-front", "Single up-front payment:"), calculators::amountField("down", "Less: down payment:"),
                       calculators::amountField("cost", "Cost to acquire if purchased:"), calculators::amountField("fees", "Fees in advance:")};
  calculator.results = {calculators::resultField("rate", "Interest rate of lease(%)   ", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
