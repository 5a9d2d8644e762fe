// "Calculate Capital Or Operating Lease? 90% Test": the present value of the
// lease as a percentage of the cost basis.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into the inputs, in field order. The compounding choice is choice group 0, read directly
// in compute.
enum Field : std::size_t { kCost, kDown, kPeriods, kPayment, kBuyout, kBorrowing };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  // The number of rate periods per year comes from the compounding option chosen in the only
  // choice group.
  const double m = compoundingAt(kAllCompounding, in.choice(0)).ratePeriodsPerYear;
  // The annual borrowing percentage is turned into a per-period fraction; for example, 12 with
  // monthly compounding (m = 12) gives 0.01.
  const double j = in.number(kBorrowing) / (100.0 * m);
  const double q = std::pow(1.0 + j, in.count(kPeriods));
  // The lease's worth is the down payment, plus the payments valued as an annuity with factor (q −
  // 1) / (j q), plus the buyout discounted by q. With j = 0.01 and 12 periods, q ≈ 1.1268 and the
  // annuity factor ≈ 11.255.
  const double worth = in.number(kDown) + in.number(kPayment) * (q - 1.0) / (j * q) + in.number(kBuyout) / q;
  calculators::Calculation calculation;
  // The worth is expressed as a percentage of the cost basis and rounded to 2 decimals; for
  // example, a worth of 9000 against a cost of 10000 gives 90.00.
  calculation.results = {calculators::RoundToDecimals(100.0 * worth / in.number(kCost), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription leaseNinetyPercentTestCalculator() {
  auto calculator = plainCalculator("lease-90-percent-test", "Calculate Capital Or Operating Lease? 90% Test",
                                    "Calculate 90% Test");
  calculator.fields = {calculators::amountField("cost", "Cost basis to acquire equipment:"), calculators::amountField("down", "Less: Down Payment:"),
                       calculators::countField("periods", "Time of the lease in compound:"),
                       calculators::amountField("payment", "One equal periodical lease payment:"),
                       calculators::amountField("buyout", "End  of lease buyout:"), calculators::rateField("borrowing-rate", "Incremental borrowing rate:")};
  calculator.choiceGroups = {compoundingGroup(kAllCompounding)};
  calculator.results = {calculators::resultField("test", "90% test is:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
