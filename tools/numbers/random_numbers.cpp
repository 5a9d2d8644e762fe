/*
 * Produces random texts and random number lists from RuntimeRandom, whose draws run 0..32767. The
 * list button first calls checkRandomRange, which refuses bad ranges in the dialog's order and
 * then asks mostRandomNumbers for the count cap. randomList runs the range checks again, then
 * draws and drops values outside the range until it has kept the count or a progress report asks
 * it to stop.
 */
#include "tools/numbers/random_numbers.h"

#include <algorithm>

#include "tools/numbers/number_messages.h"
#include "tools/numbers/number_text.h"

namespace zentivo::tools {

std::string randomDecimalText(RuntimeRandom& random) {
  const int r1 = random.next();
  const int r2 = random.next();
  // Example: r1 = 12345 and r2 = 17 give 2345 * 0.0001 + 7 = 7.2345.
  return strippedFixed((r1 % 10000) * 0.0001 + (r2 % 10));
}

std::string randomDigitText(RuntimeRandom& random) { return std::to_string(random.next() % 10); }

std::optional<calculators::Refusal> checkRandomRange(const RandomRange& range) {
  if (range.largest > RuntimeRandom::kMax) return calculators::Refusal{std::string(messages::kTooLarge)};
  if (range.largest <= range.smallest) return calculators::Refusal{std::string(messages::kFinalMustBeLarger)};
  // No value the generator gives could ever be kept.
  if (range.largest < 0) return calculators::Refusal{std::string(messages::kRandomRangeOutside)};
  // The count is checked only after the range checks pass, so its refusal names field 0.
  if (const int most = mostRandomNumbers(range); range.count > most) {
    return calculators::Refusal{messages::tooManyRandomNumbers(most), 0};
  }
  return std::nullopt;
}

int mostRandomNumbers(const RandomRange& range) {
  // Counts the generator values inside the range, with both bounds clamped to 0..32767. Example:
  // 5..6 keeps 2 values, so byDraws = 2^30 * 2 / 32768 = 65536. The product is at most 2^30 *
  // 32768 = 2^45, so it cannot overflow.
  const std::uint64_t kept = static_cast<std::uint64_t>(std::min(range.largest, RuntimeRandom::kMax)) -
                             static_cast<std::uint64_t>(std::max(range.smallest, 0)) + 1;
  const std::uint64_t byDraws = kMostExpectedDraws * kept / (RuntimeRandom::kMax + 1);
  return static_cast<int>(std::min<std::uint64_t>(kMostRandomNumbers, byDraws));
}

RandomList randomList(const RandomRange& range, RuntimeRandom& random, const ProgressReport& progress) {
  RandomList list;
  // The count's own bound is the button's refusal; here only a range that gives nothing stops.
  if (checkRandomRange({0, range.smallest, range.largest}) || range.count <= 0) return list;
  list.values.reserve(static_cast<std::size_t>(range.count));
  // A report every 4096 draws keeps a narrow range stoppable.
  for (std::uint64_t draws = 0; list.values.size() < static_cast<std::size_t>(range.count); ++draws) {
    if (draws % 4096 == 0 &&
        !keepGoing(progress, static_cast<double>(list.values.size()) / static_cast<double>(range.count))) {
      list.stopped = true;
      return list;
    }
    const int value = random.next();
    // Draws outside the range are dropped, so a narrow range takes many draws for each kept value.
    if (value >= range.smallest && value <= range.largest) list.values.push_back(value);
  }
  // The result is ignored, because the list is already complete.
  keepGoing(progress, 1.0);
  return list;
}

}  // namespace zentivo::tools
