#pragma once
// Time-value-of-money formulas shared by the calculators, each with the exact
// numeric method the stored results were computed with.

namespace zentivo::financial {

// (base)^count by count repeated multiplications; 1 when count < 1.
double repeatedPower(double base, long long count);

// Level payment of a loan A over n periods at rate per period (a fraction),
// with (1 + rate)^n by repeated multiplication.
double annuityPayment(double amount, double ratePerPeriod, long long periods);

// Present value of n payments at rate i per period: PMT·(q − 1)/(q·i), q = (1 + i)^n.
double annuityPresentValue(double payment, double ratePerPeriod, double periods);

// One period of k months at annual r percent, simple interest: 1 + k·r/1200.
double investmentGrowthFactor(double annualRatePercent, int monthsPerPeriod);

}  // namespace zentivo::financial
