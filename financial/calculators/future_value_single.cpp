// "Calculate Future Value - Single Investment": a single investment grown with
// exact or simple interest.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/single_investment.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// The position of the amount in singleInvestmentFields' list; singleInvestmentGrowth reads the
// other fields itself.
constexpr std::size_t kAmount = 1;

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  calculators::Calculation calculation;
  // The amount times the growth factor, rounded to cents. The interest-yield calculator uses the
  // same factor less one.
  calculation.results = {calculators::RoundToDecimals(in.number(kAmount) * singleInvestmentGrowth(in), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription futureValueSingleCalculator() {
  auto calculator =
      plainCalculator("future-value-single", "Calculate Future Value - Single Investment", "Calculate Future Value");
  calculator.fields = singleInvestmentFields("Single Investment:");
  calculator.choiceGroups = singleInvestmentChoices();
  calculator.results = {calculators::resultField("future-value", "Future Value is:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
