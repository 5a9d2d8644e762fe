#pragma once
// "Arithmetic Series...": the sum of s, s + k, s + 2k, ... up to the last
// number, in closed form with 128-bit whole numbers.
#include <cstdint>
#include <string>
#include <variant>

#include "calculators/calculator.h"

namespace zentivo::tools {

// The largest first or last number.
inline constexpr double kSeriesBoundLimit = 922337203685477632.0;

// The sum, or the refusal: a bound above the limit, a last number not above the
// first, an increase of 0 or below, or a running sum that would pass the bound
// (922337203685477580) at any term, as adding term by term would find.
std::variant<std::int64_t, calculators::Refusal> arithmeticSeriesSum(double first, double last, int increase);

}  // namespace zentivo::tools
