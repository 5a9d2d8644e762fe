// "Calculate Future Value - Single Investment": a single investment grown with
// exact or simple interest.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/single_investment.h"
#include "calculators/rounding.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

constexpr std::size_t kAmount = 1;

Outcome compute(const CalculationInputs& in) {
  Calculation calculation;
  calculation.results = {RoundToDecimals(in.number(kAmount) * singleInvestmentGrowth(in), 2)};
  return calculation;
}

}  // namespace

CalculatorDescription futureValueSingleCalculator() {
  auto calculator =
      plainCalculator("future-value-single", "Calculate Future Value - Single Investment", "Calculate Future Value");
  calculator.fields = singleInvestmentFields("Single Investment:");
  calculator.choiceGroups = singleInvestmentChoices();
  calculator.results = {resultField("future-value", "Future Value is:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
