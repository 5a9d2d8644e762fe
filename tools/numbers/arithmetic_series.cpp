#include "tools/numbers/arithmetic_series.h"

#include "tools/numbers/fibonacci.h"
#include "tools/numbers/number_messages.h"

namespace zentivo::tools {
namespace {

__extension__ using Wide = __int128;

// The running sum after the terms 0..j: (j + 1) s + k j (j + 1) / 2.
Wide partialSum(Wide s, Wide k, Wide j) { return (j + 1) * s + k * j * (j + 1) / 2; }

calculators::Refusal tooLarge() { return {std::string(messages::kTooLargeCorrect)}; }

}  // namespace

std::variant<std::int64_t, calculators::Refusal> arithmeticSeriesSum(double first, double last, int increase) {
  // Far below 0 a bound would not fit a 64-bit whole number either.
  if (first > kSeriesBoundLimit || last > kSeriesBoundLimit || first < -kSeriesBoundLimit ||
      last < -kSeriesBoundLimit) {
    return tooLarge();
  }
  const auto s = static_cast<std::int64_t>(first);
  const auto e = static_cast<std::int64_t>(last);
  if (e <= s) return calculators::Refusal{std::string(messages::kFinalMustBeLarger)};
  if (increase <= 0) return calculators::Refusal{std::string(messages::kIncreaseAboveZero)};
  const Wide k = increase;
  const Wide terms = (static_cast<Wide>(e) - s) / k;  // K: the last term is s + K k
  // The running sums fall while the terms are negative and rise after, so the
  // highest is the first or the last one and the lowest the one after the
  // last negative term.
  const Wide total = partialSum(s, k, terms);
  if (static_cast<Wide>(s) > kSumBound || total > kSumBound) return tooLarge();
  if (s < 0) {
    Wide lastNegative = (-static_cast<Wide>(s) - 1) / k;  // the largest j with s + j k < 0
    if (lastNegative > terms) lastNegative = terms;
    if (partialSum(s, k, lastNegative) < -kSumBound) return tooLarge();
  }
  return static_cast<std::int64_t>(total);
}

}  // namespace zentivo::tools
