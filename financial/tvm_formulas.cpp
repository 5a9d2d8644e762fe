/*
 * Computes time-value-of-money quantities. annuityPayment raises 1 + rate to the period count with
 * repeatedPower's loop. annuityPresentValue uses std::pow, so its period count may be fractional.
 * investmentGrowthFactor applies simple monthly interest.
 */
#include "financial/tvm_formulas.h"

#include <cmath>

namespace zentivo::financial {

double repeatedPower(double base, long long count) {
  double result = 1.0;
  for (long long k = 0; k < count; ++k) result *= base;
  return result;
}

double annuityPayment(double amount, double ratePerPeriod, long long periods) {
  const double q = repeatedPower(1.0 + ratePerPeriod, periods);
  // Example: 1000 at 0.01 over 12 periods gives q ≈ 1.126825, so the payment is 10 × 1.126825 /
  // 0.126825 ≈ 88.85.
  return amount * ratePerPeriod * q / (q - 1.0);
}

double annuityPresentValue(double payment, double ratePerPeriod, double periods) {
  const double q = std::pow(1.0 + ratePerPeriod, periods);
  return payment * (q - 1.0) / (q * ratePerPeriod);
}

double investmentGrowthFactor(double annualRatePercent, int monthsPerPeriod) {
  // Example: 3 months at 6 percent gives 1 + 18/1200 = 1.015.
  return 1.0 + monthsPerPeriod * annualRatePercent / 1200.0;
}

}  // namespace zentivo::financial
