/*
 * Holds the arithmetic shared by the cash-flow series calculators. cashFlowValue prices a level
 * series plus a residual at a yearly rate after converting it to a per-payment rate through the
 * choices. cashFlowTrend reads the direction from the signs alone. cashFlowTrendBetween bounds the
 * slope over a rate range when the signs leave the direction open.
 */
#include "financial/calculators/cash_flow_series.h"

#include <cmath>

#include "financial/calculators/catalogue_helpers.h"

namespace zentivo::financial {

double cashFlowValue(const calculators::CalculationInputs& in, double rate, double payment, double payments, double residual) {
  // i is the per-payment rate obtained from the yearly rate and the compounding and series
  // choices.
  const double i = seriesRateOf(in, kToMonthly, kToMonthly, rate);
  const double q = std::pow(1.0 + i, payments);
  // q = (1 + i)^n discounts the residual and turns the series into its present value. For example,
  // i = 0.1, n = 2 and a payment of 100 give 100·0.21/(1.21·0.1) ≈ 173.55.
  return residual / q + payment * (q - 1.0) / (q * i);
}

ValueTrend cashFlowTrend(double payment, double payments, double residual) {
  return trendOfTerms({seriesTerm(payment, payments), discountTerm(residual, payments)});
}

namespace {

// Slopes in i of the series factor (1 − (1 + i)^−n)/i and of the discount (1 + i)^−n.
long double seriesSlope(long double i, long double n) {
  const long double d = std::pow(1.0L + i, -n);
  return (n * i * d / (1.0L + i) - 1.0L + d) / (i * i);
}
long double discountSlope(long double i, long double n) { return -n * std::pow(1.0L + i, -n - 1.0L); }

}  // namespace

ValueTrend cashFlowTrendBetween(const calculators::CalculationInputs& in, double payment, double payments, double residual,
                                double fromRate, double toRate) {
  // With no payments there is no slope to bound, so the direction is left unknown.
  if (payments <= 0) return ValueTrend::Unknown;
  const long double low = seriesRateOf(in, kToMonthly, kToMonthly, fromRate);
  const long double high = seriesRateOf(in, kToMonthly, kToMonthly, toRate);
  // The bounds are valid only for per-payment rates with 0 < low < high. Any other range,
  // including NaN, is left unknown.
  if (!(low > 0) || !(high > low)) return ValueTrend::Unknown;
  const long double n = payments;
  // Both slopes are negative and rise with i: a positive coefficient's term
  // slopes most steeply at the low end, a negative one's at the high end.
  const auto steepest = [&](long double coefficient, auto slope) {
    return coefficient >= 0 ? coefficient * slope(low, n) : coefficient * slope(high, n);
  };
  const auto flattest = [&](long double coefficient, auto slope) {
    return coefficient >= 0 ? coefficient * slope(high, n) : coefficient * slope(low, n);
  };
  const long double most = flattest(payment, seriesSlope) + flattest(residual, discountSlope);
  const long double least = steepest(payment, seriesSlope) + steepest(residual, discountSlope);
  // The margin scales with the size of each term, so bounds that come close to zero give Unknown
  // rather than a direction.
  const long double margin = 1e-6L * (std::fabs(payment) * n * n + std::fabs(residual) * n);
  if (!std::isfinite(most) || !std::isfinite(least)) return ValueTrend::Unknown;
  // most is the largest slope the value can have on the range. If even that is below −margin, the
  // value falls throughout the range.
  if (most < -margin) return ValueTrend::Decreasing;
  if (least > margin) return ValueTrend::Increasing;
  return ValueTrend::Unknown;
}

std::vector<calculators::ChoiceGroup> cashFlowChoices() { return {compoundingGroup(kToMonthly), seriesGroup(kToMonthly)}; }

}  // namespace zentivo::financial
