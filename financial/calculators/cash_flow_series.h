#pragma once
// The fields and choices shared by the cash-flow series calculators: a rate or
// a cost, the payment and "Time in Years:" as the number of payments, with
// compounding and series from annual to monthly.
#include "calculators/calculator.h"
#include "financial/rate_search.h"

namespace zentivo::financial {

// i from the rate R and the choices; value(R) = PMT·(q − 1)/(q·i) + residual/q.
double cashFlowValue(const calculators::CalculationInputs& in, double rate, double payment, double payments, double residual);

// How that value moves with the rate, from the signs of its inputs.
ValueTrend cashFlowTrend(double payment, double payments, double residual);

// The same over rates from..to, where the signs leave it open: the series
// and the discount are convex in i, so their slopes over the range are bounded
// by their slopes at its ends.
ValueTrend cashFlowTrendBetween(const calculators::CalculationInputs& in, double payment, double payments, double residual,
                                double fromRate, double toRate);

// The compounding and series drop-downs, annual to monthly.
std::vector<calculators::ChoiceGroup> cashFlowChoices();

}  // namespace zentivo::financial
