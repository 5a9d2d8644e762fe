#pragma once
// Long computations report how far they are and may be stopped: the callback
// gets the fraction done (0..1) and returns false to stop.
#include <functional>

namespace zentivo::tools {

using ProgressReport = std::function<bool(double fractionDone)>;

inline bool keepGoing(const ProgressReport& report, double fractionDone) {
  return !report || report(fractionDone);
}

}  // namespace zentivo::tools
