#pragma once
// "Generate Random Number...": one number 0.0000..9.9999, one digit 0..9, and
// a list of whole numbers between a smallest and a largest value.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calculators/calculator.h"
#include "tools/numbers/runtime_random.h"
#include "tools/numbers/work_progress.h"

namespace zentivo::tools {

// (r1 mod 10000) * 0.0001 + (r2 mod 10), written with "%f" and stripped.
std::string randomDecimalText(RuntimeRandom& random);
// r mod 10.
std::string randomDigitText(RuntimeRandom& random);

// The most numbers a random list holds: the list is held whole.
inline constexpr int kMostRandomNumbers = 1000000;
// The most draws a list may be expected to take (a few seconds): a narrow range
// keeps few of the generator's values, so it holds fewer numbers.
inline constexpr std::uint64_t kMostExpectedDraws = std::uint64_t{1} << 30;

struct RandomRange {
  int count = 0;
  int smallest = 0;
  int largest = 0;
};
// The refusals of the list button, in the dialog's order, then a count above
// mostRandomNumbers; none when the range can be drawn from.
std::optional<calculators::Refusal> checkRandomRange(const RandomRange& range);

// The most numbers a list between smallest and largest holds (a range within 0..32767).
int mostRandomNumbers(const RandomRange& range);

struct RandomList {
  std::vector<int> values;
  bool stopped = false;
};
// Draws until `count` values between smallest and largest (both included) were
// kept; the caller seeds the generator (the dialog with the current time).
RandomList randomList(const RandomRange& range, RuntimeRandom& random, const ProgressReport& progress = {});

}  // namespace zentivo::tools
