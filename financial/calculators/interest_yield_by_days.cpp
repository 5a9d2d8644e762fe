// "Calculate Interest Yield By Days": the interest a single investment earns.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/single_investment.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// The position of the amount in singleInvestmentFields' list.
constexpr std::size_t kAmount = 1;

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  calculators::Calculation calculation;
  // The interest is the amount times the growth less one: 1000 with a factor of 1.05 gives 50.00.
  calculation.results = {calculators::RoundToDecimals(in.number(kAmount) * (singleInvestmentGrowth(in) - 1.0), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription interestYieldByDaysCalculator() {
  auto calculator = plainCalculator("interest-yield-by-days", "Calculate Interest Yield By Days", "Calculate Interest");
  calculator.fields = singleInvestmentFields("Single Investment:");
  calculator.choiceGroups = singleInvestmentChoices();
  calculator.results = {calculators::resultField("interest", "Interest Earned:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
