#include "financial/rate_search.h"

#include <cmath>
#include <limits>

#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

struct Walk {
  double rate = 0;
  double previousValue = 0;
  bool started = false;
};

// One step; true when the walk goes on.
bool step(Walk& walk, const RateSearch& search) {
  walk.rate += kRateSearchStep;
  const double value = search.value(walk.rate);
  const double distance = std::fabs(value - search.cost);
  double bound = walk.started ? std::fabs(walk.previousValue - search.cost) : value;
  if (search.stopBelowCost && value < search.cost) bound = distance - 1.0;
  walk.started = true;
  walk.previousValue = value;
  return distance <= bound;
}

double resultOf(const Walk& walk) { return calculators::RoundToDecimals(walk.rate - kRateSearchStep, 4); }

constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();

double finishStepwise(Walk walk, const RateSearch& search) {
  while (step(walk, search)) {
    if (walk.rate > kRateSearchLimit) return kNoRate;
  }
  return resultOf(walk);
}

// A value at the end of a block of steps that lies on the side the walk comes
// from, clearly apart from the cost: with a monotone value every step inside
// the block came nearer the cost, so the walk went on through all of them.
bool passesBlock(const RateSearch& search, ValueTrend trend, double before, double after) {
  constexpr double kMargin = 1e-9;
  const double margin = kMargin * (std::fabs(search.cost) + std::fabs(after));
  if (!std::isfinite(after)) return false;
  if (trend == ValueTrend::Decreasing) return before > search.cost && after > search.cost + margin;
  if (trend == ValueTrend::Increasing) return before < search.cost && after < search.cost - margin;
  return false;
}

}  // namespace

ValueTrend trendOfTerms(std::initializer_list<int> directions) {
  bool falls = false;
  bool rises = false;
  for (const int direction : directions) {
    if (direction == -1) falls = true;
    else if (direction == 1) rises = true;
    else if (direction != 0) return ValueTrend::Unknown;
  }
  if (falls && rises) return ValueTrend::Unknown;
  if (falls) return ValueTrend::Decreasing;
  return rises ? ValueTrend::Increasing : ValueTrend::Constant;
}

double searchRateStepwise(const RateSearch& search) { return finishStepwise(Walk{}, search); }

double searchRate(const RateSearch& search) {
  Walk walk;
  if (!step(walk, search)) return resultOf(walk);
  if (search.trend == ValueTrend::Constant) {
    // From the second step on every distance equals the bound: once it goes
    // on, it goes on to the limit.
    return step(walk, search) ? kNoRate : resultOf(walk);
  }
  constexpr int kBlock = 2048;
  for (;;) {
    Walk ahead = walk;
    // The rates are reached by repeated addition, as the walk reaches them.
    for (int k = 0; k < kBlock; ++k) ahead.rate += kRateSearchStep;
    ValueTrend trend = search.trend;
    if (trend == ValueTrend::Unknown && search.trendBetween) trend = search.trendBetween(walk.rate, ahead.rate);
    if (trend == ValueTrend::Decreasing || trend == ValueTrend::Increasing) {
      const double value = search.value(ahead.rate);
      if (passesBlock(search, trend, walk.previousValue, value)) {
        ahead.previousValue = value;
        walk = ahead;
        if (walk.rate > kRateSearchLimit) return kNoRate;
        continue;
      }
    }
    if (search.trend != ValueTrend::Unknown || !search.trendBetween) break;
    // Not known over this block: its steps one by one, then another look ahead.
    for (int k = 0; k < kBlock; ++k) {
      if (!step(walk, search)) return resultOf(walk);
      if (walk.rate > kRateSearchLimit) return kNoRate;
    }
  }
  return finishStepwise(walk, search);
}

}  // namespace zentivo::financial
