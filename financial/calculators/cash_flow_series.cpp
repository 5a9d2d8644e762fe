#include "financial/calculators/cash_flow_series.h"

#include <cmath>

#include "financial/calculators/catalogue_helpers.h"

namespace zentivo::financial {

double cashFlowValue(const CalculationInputs& in, double rate, double payment, double payments, double residual) {
  const double i = seriesRateOf(in, kToMonthly, kToMonthly, rate);
  const double q = std::pow(1.0 + i, payments);
  return residual / q + payment * (q - 1.0) / (q * i);
}

ValueTrend cashFlowTrend(double payment, double payments, double residual) {
  return trendOfTerms({seriesTerm(payment, payments), discountTerm(residual, payments)});
}

std::vector<ChoiceGroup> cashFlowChoices() { return {compoundingGroup(kToMonthly), seriesGroup(kToMonthly)}; }

}  // namespace zentivo::financial
