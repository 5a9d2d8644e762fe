// The number tools beside primesieve: prime lists of 1..10^7 and of
// [10^12, 10^12 + 10^7], the prime check near its limit, and the arithmetic
// series 1..922337203685477632. Run: bin/number_tools_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "tools/numbers/arithmetic_series.h"
#include "tools/numbers/prime_check.h"
#include "tools/numbers/prime_sieve.h"

#ifdef ZENTIVO_HAVE_PRIMESIEVE
#include <primesieve.hpp>
#endif

namespace {

// The two prime ranges have the same width of 10^7, one starting at 1 and one at 10^12, so they
// isolate the cost of large numbers.
constexpr std::uint64_t kTrillion = 1000000000000ULL;
constexpr std::uint64_t kTenMillion = 10000000ULL;

// The prime count is stored as a counter so the report can compare it across libraries; a mismatch
// between rows shows a wrong list.
void primeListZentivo(benchmark::State& state, std::uint64_t first, std::uint64_t last) {
  for (auto _ : state) {
    auto list = zentivo::tools::primesBetween(first, last);
    // Keeping the data pointer observable stops the compiler from dropping the list it is never
    // read from.
    benchmark::DoNotOptimize(list.primes.data());
    state.counters["primes"] = static_cast<double>(list.primes.size());
  }
}
BENCHMARK_CAPTURE(primeListZentivo, to_1e7, 1, kTenMillion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(primeListZentivo, 1e12_plus_1e7, kTrillion, kTrillion + kTenMillion)->Unit(benchmark::kMillisecond);

#ifdef ZENTIVO_HAVE_PRIMESIEVE
// Registered only when primesieve is built in, with the same ranges and counter as the rows above.
void primeListPrimesieve(benchmark::State& state, std::uint64_t first, std::uint64_t last) {
  for (auto _ : state) {
    std::vector<std::uint64_t> primes;
    primesieve::generate_primes(first, last, &primes);
    benchmark::DoNotOptimize(primes.data());
    state.counters["primes"] = static_cast<double>(primes.size());
  }
}
BENCHMARK_CAPTURE(primeListPrimesieve, to_1e7, 1, kTenMillion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(primeListPrimesieve, 1e12_plus_1e7, kTrillion, kTrillion + kTenMillion)->Unit(benchmark::kMillisecond);
#endif

// The largest prime below the limit, and a product of two primes near its square root.
void primeCheck(benchmark::State& state, double number) {
  // The input is a double, so both numbers must stay exact in a double to be checked as written.
  for (auto _ : state) benchmark::DoNotOptimize(zentivo::tools::primeCheckText(number));
}
BENCHMARK_CAPTURE(primeCheck, prime_2139999999999997, 2139999999999997.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(primeCheck, semiprime_2139999812645543, 2139999812645543.0)->Unit(benchmark::kMicrosecond);

void arithmeticSeries(benchmark::State& state) {
  // Sums from 1 to the given last term with step 1, both passed as doubles.
  for (auto _ : state) benchmark::DoNotOptimize(zentivo::tools::arithmeticSeriesSum(1, 922337203685477632.0, 1));
}
BENCHMARK(arithmeticSeries)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which runs every benchmark registered by the macros above.
BENCHMARK_MAIN();
