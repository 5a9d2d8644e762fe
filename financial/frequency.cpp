/*
 * Converts an annual percent rate to a rate per payment period, e.g. 12 % monthly, quarterly
 * payments: 1.01³ − 1 ≈ 0.030301.
 */
#include "financial/frequency.h"

#include <cmath>

namespace zentivo::financial {

double periodicSeriesRate(double annualRatePercent, const CompoundingChoice& compounding, const SeriesChoice& series) {
  return std::pow(1.0 + annualRatePercent / (100.0 * compounding.ratePeriodsPerYear),
                  compounding.periodsPerYear / series.paymentsPerYear) -
         1.0;
}

}  // namespace zentivo::financial
