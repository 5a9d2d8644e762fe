// "Apportionment of Sales (or other) Taxes...": the sales of each of two
// jurisdictions from the total sales and the total taxes collected.
#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

// Indices into calculator.fields at 422, in the same order.
enum Field : std::size_t { kLowerRate, kHigherRate, kSales, kTaxes };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double lowerRate = in.number(kLowerRate) / 100.0;
  const double higherRate = in.number(kHigherRate) / 100.0;
  const double sales = in.number(kSales);
  // Solves L + H = S and rl*L + rh*H = T, which gives L = (S*rh - T)/(rh - rl). The two rates must
  // differ. For example, rates of 5 and 8 with sales 1000 and taxes 65 give L = (80 - 65)/0.03 =
  // 500.
  const double lower = calculators::RoundToDecimals((sales * higherRate - in.number(kTaxes)) / (higherRate - lowerRate), 2);
  // Taken as the remainder of the rounded lower share, so the two sales always add up to the
  // total.
  const double higher = sales - lower;
  calculators::Calculation calculation;
  // Order matches the result fields at 425. The two tax amounts are not rounded here, only shown
  // with two decimals.
  calculation.results = {lower, higher, lower * lowerRate, higher * higherRate};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription salesTaxApportionmentCalculator() {
  auto calculator = plainCalculator("sales-tax-apportionment", "Apportionment of Sales (or other) Taxes...",
                                    "Calculate Apportionment");
  calculator.fields = {calculators::rateField("lower-rate", "The lower tax rate:"), calculators::rateField("higher-rate", "The higher tax rate:"),
                       calculators::amountField("sales", "Total Sales in both jurisdictions:"),
                       calculators::amountField("taxes", "Total Taxes collected in both jurisdictions:")};
  calculator.results = {calculators::resultField("lower-sales", "Sales in lower-tax-rate jurisdiction:", "%.2f", "%s%f%4s"),
                        calculators::resultField("higher-sales", "Sales in higher-tax-rate jurisdiction:", "%.2f", "%s%f%4s"),
                        calculators::resultField("lower-taxes", "Taxes in lower-tax-rate jurisdiction:", "%.2f", "%s%f%4s"),
                        calculators::resultField("higher-taxes", "Taxes in higher-tax-rate jurisdiction:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
