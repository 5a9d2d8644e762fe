// "Break-Even Analysis": the units and sales that cover the fixed costs, and the
// units that also earn a target profit.
#include <cmath>
#include <string>

#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kFixedCosts, kPrice, kVariableCost, kTargetProfit };

// The margin keeps the 14 significant digits the price carries, so a difference
// of entered decimals (0.03 - 0.01) is that decimal, not its binary neighbour.
double contributionMargin(double price, double variableCost) {
  const int decimals = 13 - static_cast<int>(std::floor(std::log10(price)));
  return calculators::RoundToDecimals(price - variableCost, decimals);
}

// Whole units covering `exact`; a quotient off a whole number by binary rounding
// alone is that whole number.
double wholeUnits(double exact) {
  const double nearest = std::round(exact);
  if (std::fabs(exact - nearest) <= 1e-12 * std::fabs(exact)) return nearest;
  return std::ceil(exact);
}

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  // Adding 0 turns a "-0" into 0, which would otherwise show as "-0".
  const double fixedCosts = in.number(kFixedCosts) + 0.0;
  const double price = in.number(kPrice);
  const double variableCost = in.number(kVariableCost);
  const double targetProfit = in.number(kTargetProfit) + 0.0;

  if (fixedCosts < 0) return calculators::Refusal{"The fixed costs cannot be negative.", kFixedCosts};
  if (variableCost < 0) return calculators::Refusal{"The variable cost per unit cannot be negative.", kVariableCost};
  const std::string priceNotAbove = "The selling price per unit must be above the variable cost per unit.";
  if (!(price > variableCost)) return calculators::Refusal{priceNotAbove, kPrice};
  const double margin = contributionMargin(price, variableCost);
  if (!(margin > 0)) return calculators::Refusal{priceNotAbove, kPrice};
  if (targetProfit < 0) return calculators::Refusal{"The target profit cannot be negative.", kTargetProfit};

  const double marginRatio = margin / price;
  calculators::Calculation calculation;
  // The target units add two quotients, so large costs and targets do not overflow
  // their sum. Results that still overflow are refused by the frame, never shown.
  calculation.results = {wholeUnits(fixedCosts / margin), calculators::RoundToDecimals(fixedCosts / marginRatio, 2),
                         calculators::RoundToDecimals(margin, 2), calculators::RoundToDecimals(marginRatio * 100.0, 2),
                         wholeUnits(fixedCosts / margin + targetProfit / margin)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription breakEvenCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = "break-even";
  calculator.caption = "Break-Even Analysis";
  calculator.calculateCaption = "Calculate Break-Even Point";
  calculator.fields = {calculators::amountField("fixed-costs", "1. Total Fixed Costs:"),
                       calculators::amountField("price", "2. Selling Price per Unit:"),
                       calculators::amountField("variable-cost", "3. Variable Cost per Unit:"),
                       calculators::amountField("target-profit", "4. Target Profit (optional):", "0")};
  calculator.results = {
      calculators::resultField("units", "Break-Even Point in Units:", "%.0f", "%s%.0f%s"),
      calculators::resultField("sales", "Break-Even Point in Sales:", "%.2f", "%s%.2f%s"),
      calculators::resultField("margin", "Contribution Margin per Unit:", "%.2f", "%s%.2f%s"),
      calculators::resultField("margin-ratio", "Contribution Margin Ratio (%):", "%.2f", "%s%.2f%s"),
      calculators::resultField("target-units", "Units to Reach the Target Profit:", "%.0f", "%s%.0f%s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
