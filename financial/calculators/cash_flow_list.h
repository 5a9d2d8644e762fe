#pragma once
// The growable cash-flow list of the net-present-value and business-valuation
// calculators. On Calculate the entered cash flow is stored first (appended
// when its period lies past the list's end, else it replaces that period's
// value); then, when the list holds at least the "Time in Years:" count of
// values, the net present value of that many is computed (a count of 0 empties
// the list); with fewer, "need more cash flow information".
#include <string>

#include "calculators/calculator.h"

namespace zentivo::financial {

inline constexpr const char* kNeedMoreCashFlows = "need more cash flow information";

// Fields in this order: rate, count, period, cash flow, the list; then the
// compounding and series drop-downs.
calculators::CalculatorDescription cashFlowListCalculator(std::string id, std::string caption, std::string rateLabel,
                                             std::string resultLabel);

}  // namespace zentivo::financial
