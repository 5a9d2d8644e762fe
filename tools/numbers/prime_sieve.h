#pragma once
// "Click here to generate the list of prime numbers:": every prime from the
// first to the last number, by a segmented sieve of Eratosthenes.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "calculators/calculator.h"
#include "tools/numbers/work_progress.h"

namespace zentivo::tools {

// The largest last number of a prime list (the prime check's limit).
inline constexpr double kPrimeListLimit = 2.14e15;

struct PrimeList {
  std::vector<std::uint64_t> primes;
  bool stopped = false;  // the progress report asked to stop; the list holds what was found
};

// Gets the primes found so far, a block at a time, in order; false stops the sieve.
using PrimeBlockSink = std::function<bool(std::span<const std::uint64_t>)>;

// Hands the primes p with first <= p <= last to `take` as they are sieved, so a
// list of any length needs no more memory than one block; false when stopped.
bool forEachPrimeBetween(std::uint64_t first, std::uint64_t last, const PrimeBlockSink& take,
                         const ProgressReport& progress = {});

// The primes a list up to `last` is sieved with, for sieving its parts again.
std::vector<std::uint64_t> sievingPrimesFor(std::uint64_t last);
// As above, with sievingPrimesFor(a number at least `last`).
bool forEachPrimeBetween(std::uint64_t first, std::uint64_t last, const std::vector<std::uint64_t>& sievingPrimes,
                         const PrimeBlockSink& take, const ProgressReport& progress = {});

// The primes p with first <= p <= last, in order.
PrimeList primesBetween(std::uint64_t first, std::uint64_t last, const ProgressReport& progress = {});

// The typed first and last numbers, truncated; the refusals of the dialog.
struct PrimeRange {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
};
std::variant<PrimeRange, calculators::Refusal> primeRange(double first, double last);

}  // namespace zentivo::tools
