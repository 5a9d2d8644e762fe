// "Economic Value Added...": operating income after taxes less the cost of the
// capital employed.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kAssets, kLiabilities, kCostOfCapital, kOperatingIncome, kTaxes };

Outcome compute(const CalculationInputs& in) {
  const double capital = in.number(kAssets) - in.number(kLiabilities);
  Calculation calculation;
  calculation.results = {RoundToDecimals(
      (in.number(kOperatingIncome) - in.number(kTaxes)) - capital * in.number(kCostOfCapital) / 100.0, 2)};
  return calculation;
}

}  // namespace

CalculatorDescription economicValueAddedCalculator() {
  auto calculator = plainCalculator("economic-value-added", "Economic Value Added...", "Calculate Economic Value Added");
  calculator.fields = {amountField("assets", "Total assets:"), amountField("liabilities", "Current liabitlities:"),
                       rateField("cost-of-capital", "Cost of capital (%):"),
                       amountField("operating-income", "Operating income:"), amountField("taxes", "Income taxes:")};
  calculator.results = {resultField("eva", "Economic value added is:", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
