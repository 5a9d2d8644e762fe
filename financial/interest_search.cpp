#include "financial/interest_search.h"

#include <cmath>
#include <limits>

namespace zentivo::financial {
namespace {

double presentValueAt(double payment, double rate, int periods) {
  const double growth = std::pow(1.0 + rate, periods);
  return payment * (growth - 1.0) / rate / growth;
}

// State of the walk after some steps: the rate reached by repeated addition,
// the present value there, and whether a step has been taken yet.
struct Walk {
  double rate = 0;
  double previousValue = 0;
  bool started = false;
};

// One step; true when the walk goes on.
bool step(Walk& walk, double payment, double principal, int periods) {
  walk.rate += kInterestSearchStep;
  const double value = presentValueAt(payment, walk.rate, periods);
  double bound = walk.started ? std::fabs(walk.previousValue - principal) : principal;
  if (value > principal) bound = value;
  walk.started = true;
  walk.previousValue = value;
  return std::fabs(value - principal) <= bound;
}

double resultOf(const Walk& walk) { return (walk.rate - kInterestSearchStep) * 1200.0; }

constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double searchMonthlyInterestStepwise(double payment, double principal, int periods) {
  Walk walk;
  while (step(walk, payment, principal, periods)) {
    if (walk.rate > kInterestSearchLimit) return kNoRate;
  }
  return resultOf(walk);
}

double searchMonthlyInterest(double payment, double principal, int periods) {
  // While the present value stays above a principal of 0 or more, every step
  // goes on. With a positive payment and term the present value falls as the
  // rate rises, so a block of steps whose last value is still clearly above
  // the principal can be passed by adding the steps alone. The relative margin
  // stays far above the rounding noise of the present value (about 1e-9 at
  // worst, one period at the smallest rate), so no step inside a passed block
  // can have been at or below the principal.
  constexpr int kBlock = 1024;
  constexpr double kMargin = 1e-6;
  // A negative principal stops the walk at its first step; so does a negative
  // term, whose present value lies below the principal from the start.
  if (principal < 0 || (periods < 0 && payment > 0)) return searchMonthlyInterestStepwise(payment, principal, periods);
  // Without a payment or a term the walk never ends, or ends only where
  // rounding noise happens to stop it: there is no rate to find.
  if (payment <= 0 || periods <= 0) return kNoRate;
  Walk walk;
  {
    // The first step sets "started"; take it for real.
    if (!step(walk, payment, principal, periods)) return resultOf(walk);
    for (;;) {
      Walk ahead = walk;
      for (int k = 0; k < kBlock; ++k) ahead.rate += kInterestSearchStep;
      const double value = presentValueAt(payment, ahead.rate, periods);
      if (!(value > principal + kMargin * (principal + value))) break;
      ahead.previousValue = value;
      walk = ahead;
      if (walk.rate > kInterestSearchLimit) return kNoRate;
    }
  }
  while (step(walk, payment, principal, periods)) {
    if (walk.rate > kInterestSearchLimit) return kNoRate;
  }
  return resultOf(walk);
}

}  // namespace zentivo::financial
