#pragma once
// The interest search of the missing-variable solver: the monthly rate walks
// up from 0 in steps of 1e-7 until the present value of the payments has
// passed below the principal and starts to move away from it.

namespace zentivo::financial {

inline constexpr double kInterestSearchStep = 0.0000001;
// The walk gives up at this monthly rate (12000 % a year); a search that
// would never stop (no term, no payment, principal 0) ends there without a rate.
inline constexpr double kInterestSearchLimit = 10.0;

// Annual rate in percent, (j − step)·1200 at the step where the walk stops, or
// NaN when it would not stop below the limit. Skips runs of steps whose
// outcome is known, and returns exactly what the step-by-step walk returns.
// With no payment (0 or less) or a term of 0 the walk would never end (or end
// on rounding noise alone): NaN at once.
double searchMonthlyInterest(double payment, double principal, int periods);

// The walk one step at a time; the reference the fast search must equal.
double searchMonthlyInterestStepwise(double payment, double principal, int periods);

}  // namespace zentivo::financial
