#pragma once
// A prime list of any length in little memory: the primes are counted once and
// the first prime of every page kept; a page is sieved again when it is read.
#include <cstdint>
#include <memory>
#include <vector>

#include "tools/numbers/prime_sieve.h"

namespace zentivo::tools {

class PrimePages {
 public:
  static constexpr std::size_t kPageSize = 4096;

  PrimePages() = default;
  // The primes from first to last, at most `mostPrimes` of them.
  static PrimePages sieve(std::uint64_t first, std::uint64_t last, std::uint64_t mostPrimes,
                          const ProgressReport& progress = {});

  std::uint64_t size() const { return count_; }
  bool stopped() const { return stopped_; }  // by the progress report
  bool capped() const { return capped_; }    // at mostPrimes, before the last number
  // The index-th prime; its page is sieved unless it is one of the last read.
  std::uint64_t at(std::uint64_t index) const;
  // Every prime of the list in order, as forEachPrimeBetween hands them; false when `take` stopped.
  bool forEach(const PrimeBlockSink& take) const;

 private:
  // [first, last] of a page: up to the next page's first prime.
  std::uint64_t pageLast(std::size_t page) const;

  std::uint64_t first_ = 0;
  std::uint64_t last_ = 0;  // the list's last prime
  std::uint64_t count_ = 0;
  bool stopped_ = false;
  bool capped_ = false;
  std::vector<std::uint64_t> pageStarts_;  // the first prime of each page
  // Sieved once for every page (up to 22 MB near the limit), shared by copies.
  std::shared_ptr<const std::vector<std::uint64_t>> sievingPrimes_;

  struct ReadPage {
    std::size_t page;
    std::vector<std::uint64_t> primes;
  };
  // The pages read last, newest first; shared by copies, read from one thread.
  std::shared_ptr<std::vector<ReadPage>> readPages_ = std::make_shared<std::vector<ReadPage>>();
};

}  // namespace zentivo::tools
