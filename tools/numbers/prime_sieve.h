#pragma once
// "Click here to generate the list of prime numbers:": every prime from the
// first to the last number, by a segmented sieve of Eratosthenes.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "financial/calculator.h"
#include "tools/numbers/work_progress.h"

namespace zentivo::tools {

// The largest last number of a prime list (the prime check's limit).
inline constexpr double kPrimeListLimit = 2.14e15;

struct PrimeList {
  std::vector<std::uint64_t> primes;
  bool stopped = false;  // the progress report asked to stop; the list holds what was found
};

// The primes p with first <= p <= last, in order.
PrimeList primesBetween(std::uint64_t first, std::uint64_t last, const ProgressReport& progress = {});

// The typed first and last numbers, truncated; the refusals of the dialog.
struct PrimeRange {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
};
std::variant<PrimeRange, financial::Refusal> primeRange(double first, double last);

}  // namespace zentivo::tools
