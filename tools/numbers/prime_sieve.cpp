#include "tools/numbers/prime_sieve.h"

#include <algorithm>
#include <cmath>

#include "tools/numbers/number_messages.h"

namespace zentivo::tools {
namespace {

// Odd numbers per segment: a byte each, about the size of a level-2 cache.
constexpr std::uint64_t kSegmentOdds = 1 << 18;

std::uint64_t squareRootFloor(std::uint64_t n) {
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (root > 0 && root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

// The odd primes up to limit, by a plain sieve over the odd numbers.
std::vector<std::uint32_t> oddPrimesUpTo(std::uint64_t limit) {
  std::vector<std::uint32_t> primes;
  if (limit < 3) return primes;
  const std::uint64_t odds = (limit - 1) / 2;  // 3, 5, ..., index i is 2i + 3
  std::vector<char> composite(odds, 0);
  for (std::uint64_t i = 0; i < odds; ++i) {
    if (composite[i]) continue;
    const std::uint64_t p = 2 * i + 3;
    primes.push_back(static_cast<std::uint32_t>(p));
    for (std::uint64_t j = (p * p - 3) / 2; j < odds; j += p) composite[j] = 1;
  }
  return primes;
}

}  // namespace

PrimeList primesBetween(std::uint64_t first, std::uint64_t last, const ProgressReport& progress) {
  PrimeList list;
  if (last < 2 || first > last) return list;
  if (first <= 2) {
    list.primes.push_back(2);
    first = 3;
  }
  if (first > last) return list;
  const std::vector<std::uint32_t> basePrimes = oddPrimesUpTo(squareRootFloor(last));
  // The sieve runs over odd numbers: segment index i stands for low + 2i.
  const std::uint64_t low = first | 1;
  if (low > last) return list;
  const std::uint64_t oddCount = (last - low) / 2 + 1;
  // Where each base prime strikes next, as an index from low.
  std::vector<std::uint64_t> next(basePrimes.size());
  for (std::size_t k = 0; k < basePrimes.size(); ++k) {
    const std::uint64_t p = basePrimes[k];
    std::uint64_t start = std::max(p * p, (low + p - 1) / p * p);
    if (start % 2 == 0) start += p;
    next[k] = (start - low) / 2;
  }
  std::vector<char> composite(kSegmentOdds);
  for (std::uint64_t begin = 0; begin < oddCount; begin += kSegmentOdds) {
    if (!keepGoing(progress, static_cast<double>(begin) / static_cast<double>(oddCount))) {
      list.stopped = true;
      return list;
    }
    const std::uint64_t length = std::min(kSegmentOdds, oddCount - begin);
    const std::uint64_t end = begin + length;
    std::fill_n(composite.begin(), length, 0);
    for (std::size_t k = 0; k < basePrimes.size(); ++k) {
      const std::uint64_t p = basePrimes[k];
      std::uint64_t j = next[k];
      for (; j < end; j += p) composite[j - begin] = 1;
      next[k] = j;
    }
    for (std::uint64_t i = 0; i < length; ++i) {
      if (!composite[i]) list.primes.push_back(low + 2 * (begin + i));
    }
  }
  keepGoing(progress, 1.0);
  return list;
}

std::variant<PrimeRange, financial::Refusal> primeRange(double first, double last) {
  if (last > kPrimeListLimit || first > kPrimeListLimit) return financial::Refusal{std::string(messages::kTooLarge)};
  if (std::trunc(last) <= std::trunc(first)) return financial::Refusal{std::string(messages::kFinalMustBeLarger)};
  // Numbers below 2 hold no primes; the list starts at 0 at the lowest.
  const double from = std::max(0.0, std::trunc(first));
  const double to = std::max(0.0, std::trunc(last));
  return PrimeRange{static_cast<std::uint64_t>(from), static_cast<std::uint64_t>(to)};
}

}  // namespace zentivo::tools
