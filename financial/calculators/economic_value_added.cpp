// "Economic Value Added...": operating income after taxes less the cost of the
// capital employed.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into `fields` below, in the same order: assets, liabilities, cost of capital, operating
// income, taxes.
enum Field : std::size_t { kAssets, kLiabilities, kCostOfCapital, kOperatingIncome, kTaxes };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  // The capital employed is total assets less current liabilities.
  const double capital = in.number(kAssets) - in.number(kLiabilities);
  calculators::Calculation calculation;
  // EVA = (operating income − taxes) − capital × cost of capital / 100. Example: assets 1000,
  // liabilities 200, cost 10%, income 150 and taxes 30 give 120 − 80 = 40.00.
  calculation.results = {calculators::RoundToDecimals(
      (in.number(kOperatingIncome) - in.number(kTaxes)) - capital * in.number(kCostOfCapital) / 100.0, 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription economicValueAddedCalculator() {
  auto calculator = plainCalculator("economic-value-added", "Economic Value Added...", "Calculate Economic Value Added");
  calculator.fields = {calculators::amountField("assets", "Total assets:"), calculators::amountField("liabilities", "Current liabitlities:"),
                       calculators::rateField("cost-of-capital", "Cost of capital (%):"),
                       calculators::amountField("operating-income", "Operating income:"), calculators::amountField("taxes", "Income taxes:")};
  // The format shows four decimals, though compute has already rounded to two.
  calculator.results = {calculators::resultField("eva", "Economic value added is:", "%.4f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
