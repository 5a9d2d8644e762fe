#pragma once
// The rate search of the cash-flow, lease and investment calculators: the
// annual rate R (percent) walks up from 0 in steps of 0.0001; at each step the
// calculator's value(R) is compared with the cost C. The bound is the distance
// of the previous step's value from C (at the first step, the value itself);
// the walk goes on while |value(R) − C| stays within the bound, so it stops at
// the first step after the value has passed C and begun to move away from it.
// The result is RoundToDecimals(R − 0.0001, 4).
#include <functional>
#include <initializer_list>

namespace zentivo::financial {

inline constexpr double kRateSearchStep = 0.0001;
// The walk gives up past this rate (percent a year): a value that never
// reaches the cost gives a result that is not a number instead of a hang.
inline constexpr double kRateSearchLimit = 1000.0;

// How value(R) moves as R rises, where the calculator can tell from the signs
// of its inputs; the search may then pass whole runs of steps at once.
enum class ValueTrend { Unknown, Decreasing, Increasing, Constant };

// The trend of a sum of terms, each given as how it moves as the rate rises:
// -1 falls, +1 rises, 0 stays, anything else unknown.
ValueTrend trendOfTerms(std::initializer_list<int> directions);

// How a·x moves when x falls as the rate rises: against the sign of a.
inline int fallingTerm(double coefficient) { return coefficient > 0 ? -1 : coefficient < 0 ? 1 : 0; }
// a·(1 + i)^−n: falls for a > 0 and n > 0, stays for n = 0.
inline int discountTerm(double coefficient, double periods) {
  return periods > 0 ? fallingTerm(coefficient) : periods < 0 ? -fallingTerm(coefficient) : 0;
}
// a·(1 − (1 + i)^−n)/i, the value of n payments of a: falls for a > 0 whatever
// the sign of n (for n < 0 it is −a times a growing sum), stays for n = 0.
inline int seriesTerm(double payment, double periods) { return periods != 0 ? fallingTerm(payment) : 0; }

struct RateSearch {
  double cost = 0;
  std::function<double(double rate)> value;
  ValueTrend trend = ValueTrend::Unknown;
  // Where the trend is unknown as a whole, the calculator may still tell it
  // over a range of rates (Unknown when it cannot).
  std::function<ValueTrend(double fromRate, double toRate)> trendBetween{};
  // The automobile lease stops at the first value below the cost.
  bool stopBelowCost = false;
};

// Round(R − 0.0001, 4) where the walk stops, or NaN when it passes the limit.
// Returns exactly what the step-by-step walk returns.
double searchRate(const RateSearch& search);

// The walk one step at a time; the reference the fast search must equal.
double searchRateStepwise(const RateSearch& search);

}  // namespace zentivo::financial
