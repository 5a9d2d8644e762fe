// "Change in Interest Rate on Variable Rate Loan - Calculate New Payments...":
// the level payment of the unpaid balance at the new rate, with the payment
// frequency and length unit of the loan-payment calculator.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kBalance, kRate, kLength };
enum Group : std::size_t { kFrequency, kUnit };

// Per drop-down item (annual, semi-annual, quarterly, monthly, each period):
// the rate divisor and the months one payment covers (0: the length counts payments).
struct Frequency {
  double rateDivisor;
  int paymentsPerYear;
};
constexpr Frequency kFrequencies[] = {{100, 1}, {200, 2}, {400, 4}, {1200, 12}, {100, 1}};
constexpr int kMonths = 0;

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const int index = in.choice(kFrequency);
  const Frequency& frequency = kFrequencies[index >= 0 && index < 5 ? index : 3];
  const long long length = in.count(kLength);
  long long payments = length;
  if (frequency.paymentsPerYear > 1) {
    const long long monthsPerPayment = 12 / frequency.paymentsPerYear;
    payments = in.choice(kUnit) == kMonths ? (length + monthsPerPayment - 1) / monthsPerPayment
                                           : frequency.paymentsPerYear * length;
  }
  const double rho = in.number(kRate) / frequency.rateDivisor;
  const double q = std::pow(1.0 + rho, static_cast<double>(payments));
  calculators::Calculation calculation;
  calculation.results = {calculators::RoundToDecimals(in.number(kBalance) * rho * q / (q - 1.0), 2)};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription variableRateLoanCalculator() {
  const calculators::CalculatorDescription loan = loanPaymentCalculator();
  auto calculator = plainCalculator("variable-rate-loan",
                                    "Change in Interest Rate on Variable Rate Loan - Calculate New Payments...",
                                    "Calculate New Payment");
  calculator.fields = {calculators::amountField("balance", "Loan's current unpaid balance:"),
                       calculators::rateField("rate", "New annual interest rate of this loan:"), calculators::countField("length", "Loan Length:")};
  calculator.choiceGroups = loan.choiceGroups;
  // The payment depends on the frequency and the length unit, so the report names both.
  for (auto& group : calculator.choiceGroups) group.inReport = true;
  calculator.afterChoiceChange = loan.afterChoiceChange;
  calculator.optionEnabled = loan.optionEnabled;
  calculator.results = {calculators::resultField("payment", "The calculated payment is:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
