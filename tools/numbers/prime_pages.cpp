/*
 * Holds a prime list of any length in little memory. sieve walks the range once through
 * forEachPrimeBetween. It keeps the count, the last prime and the first prime of every 4096th, and
 * stops at mostPrimes, then keeps the sieving primes up to sqrt of the last prime. at re-sieves
 * just one page, caching the four read last, and forEach re-sieves the whole range.
 */
#include "tools/numbers/prime_pages.h"

#include <algorithm>
#include <stdexcept>

namespace zentivo::tools {
namespace {

constexpr std::size_t kPagesKept = 4;

}  // namespace

PrimePages PrimePages::sieve(std::uint64_t first, std::uint64_t last, std::uint64_t mostPrimes,
                             const ProgressReport& progress) {
  PrimePages pages;
  pages.first_ = first;
  const bool whole = forEachPrimeBetween(
      first, last,
      [&pages, mostPrimes](std::span<const std::uint64_t> block) {
        for (const auto prime : block) {
          // The check comes before counting, so capped_ means a further prime existed. The false
          // return stops the sieve.
          if (pages.count_ == mostPrimes) {
            pages.capped_ = true;
            return false;
          }
          // Indices 0, 4096, 8192, ... open pages: the 4097th prime starts page 1.
          if (pages.count_ % kPageSize == 0) pages.pageStarts_.push_back(prime);
          pages.last_ = prime;
          ++pages.count_;
        }
        return true;
      },
      progress);
  // A false return comes from the cap or the progress report, so only the latter counts as
  // stopped.
  pages.stopped_ = !whole && !pages.capped_;
  if (pages.count_ > 0) {
    pages.sievingPrimes_ = std::make_shared<const std::vector<std::uint64_t>>(sievingPrimesFor(pages.last_));
  }
  return pages;
}

std::uint64_t PrimePages::pageLast(std::size_t page) const {
  // A page runs up to one below the next page's first prime, and the last page runs to last_.
  return page + 1 < pageStarts_.size() ? pageStarts_[page + 1] - 1 : last_;
}

std::uint64_t PrimePages::at(std::uint64_t index) const {
  if (index >= count_) throw std::out_of_range("prime list index");
  const auto page = static_cast<std::size_t>(index / kPageSize);
  const auto offset = static_cast<std::size_t>(index % kPageSize);
  auto& kept = *readPages_;
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (kept[k].page != page) continue;
    // Moving the hit to the front keeps the newest-first order that pop_back relies on.
    std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(k),
                kept.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    return kept.front().primes.at(offset);
  }
  ReadPage read{page, {}};
  forEachPrimeBetween(pageStarts_[page], pageLast(page), *sievingPrimes_, [&read](std::span<const std::uint64_t> block) {
    read.primes.insert(read.primes.end(), block.begin(), block.end());
    return true;
  });
  if (kept.size() == kPagesKept) kept.pop_back();
  kept.insert(kept.begin(), std::move(read));
  return kept.front().primes.at(offset);
}

bool PrimePages::forEach(const PrimeBlockSink& take) const {
  // sievingPrimes_ is set only when primes were found.
  if (count_ == 0) return true;
  return forEachPrimeBetween(first_, last_, *sievingPrimes_, take);
}

}  // namespace zentivo::tools
