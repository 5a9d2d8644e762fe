/*
 * Checks primesBetween against a plain sieve that keeps one byte per number, over ranges placed at
 * the wheel, pattern, block and segment edges described below, up to the top of the allowed range.
 * It then checks that a stop at a chosen progress report leaves a leading part of the full list,
 * and that the reports rise from 0 to 1. The small primes for the plain sieve are built once and
 * shared by every case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/numbers/prime_sieve.h"

namespace zentivo::tools {
namespace {

// Every prime up to the square root of the largest last number, by the
// textbook sieve.
const std::vector<std::uint64_t>& primesToLimitRoot() {
  // The static is built on first use only, so the 46 million-entry sieve is not rebuilt for each
  // case.
  static const std::vector<std::uint64_t> primes = [] {
    // 46300000 squared is about 2.1437e15, which is above the largest last number, 2.14e15.
    constexpr std::uint64_t kRoot = 46300000;  // above the square root of 2.14e15
    std::vector<bool> composite(kRoot + 1, false);
    std::vector<std::uint64_t> found;
    for (std::uint64_t n = 2; n <= kRoot; ++n) {
      if (composite[n]) continue;
      found.push_back(n);
      // Crossing out starts at n * n, because smaller multiples of n have a smaller prime factor
      // that already crossed them out.
      for (std::uint64_t j = n * n; j <= kRoot; j += n) composite[j] = true;
    }
    return found;
  }();
  return primes;
}

// The primes of [first, last] by crossing out the multiples of every prime up
// to the square root, one number per byte.
std::vector<std::uint64_t> plainSieve(std::uint64_t first, std::uint64_t last) {
  // The plain sieve holds one byte for each number of the range, so the test ranges stay a few
  // million wide at most, except where they start at zero.
  std::vector<char> composite(last - first + 1, 0);
  for (const auto p : primesToLimitRoot()) {
    // The primes come in ascending order, so the first p with p * p above last ends the loop.
    if (p * p > last) break;
    // Example: p = 7 and first = 100 give (106 / 7) * 7 = 105, which is larger than 49, so
    // crossing starts at 105. When first <= p, the start is p * p, which leaves p itself unmarked.
    const std::uint64_t start = std::max(p * p, (first + p - 1) / p * p);
    for (std::uint64_t j = start; j <= last; j += p) composite[j - first] = 1;
  }
  std::vector<std::uint64_t> primes;
  // Starting at 2 keeps 0 and 1 out of the list, although nothing crosses them out.
  for (std::uint64_t n = std::max<std::uint64_t>(first, 2); n <= last; ++n) {
    if (!composite[n - first]) primes.push_back(n);
  }
  return primes;
}

struct SieveCase {
  const char* name;
  std::uint64_t first;
  std::uint64_t last;
};

class PrimeSieve : public testing::TestWithParam<SieveCase> {};

TEST_P(PrimeSieve, FindsTheSamePrimesAsThePlainSieve) {
  const auto [name, first, last] = GetParam();
  const auto list = primesBetween(first, last);
  EXPECT_EQ(list.primes, plainSieve(first, last)) << first << ".." << last;
  EXPECT_FALSE(list.stopped);
}

// The sieve keeps numbers coprime to 30 in bytes of 30, strikes 7 to 53 by patterns
// (7 to 17 repeat every 510510 numbers, 43 to 53 every 3213390), small primes in blocks of 983040 numbers and the
// others in segments of 7864320.
constexpr std::uint64_t kBlock = 983040;
constexpr std::uint64_t kSegment = 8 * kBlock;
constexpr std::uint64_t kTrillion = 1000000000000;
constexpr std::uint64_t kTop = 2140000000000000;

// Each range sits across one of the edges named above, or at the ends of the whole range, where an
// off-by-one error in a byte, pattern, block or segment would show.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PrimeSieve,
    testing::Values(SieveCase{"ZeroToTwo", 0, 2}, SieveCase{"OneToOne", 1, 1}, SieveCase{"TwoToThree", 2, 3},
                    SieveCase{"ZeroToZero", 0, 0}, SieveCase{"FourToFour", 4, 4}, SieveCase{"FiveToSeven", 5, 7},
                    SieveCase{"PatternPrimes", 7, 17}, SieveCase{"SeventeenToNineteen", 17, 19},
                    SieveCase{"FirstByteEdges", 29, 31}, SieveCase{"ThirtyAlone", 30, 30},
                    SieveCase{"LaterPatternPrimes", 19, 59}, SieveCase{"SecondByteOnly", 30, 59},
                    SieveCase{"FromTheLastPatternPrime", 53, 3000},
                    SieveCase{"LastPatternPeriodEdge", 3213390 - 100, 3213390 + 100},
                    SieveCase{"WheelBytes", 0, 1000}, SieveCase{"PatternPeriodEdge", 510510 - 100, 510510 + 100},
                    SieveCase{"BlockEdge", kBlock - 61, kBlock + 61},
                    SieveCase{"SegmentEdge", kSegment - 1000, kSegment + 1000},
                    SieveCase{"SeveralSegments", 0, 2 * kSegment + 17},
                    SieveCase{"OffsetAcrossSegments", kSegment / 2 + 7, 3 * kSegment / 2 + 13},
                    SieveCase{"LargePrimesStartingLate", 1060000000, 1080000000},
                    SieveCase{"AroundOneTrillion", kTrillion - 5000000, kTrillion + 5000000},
                    SieveCase{"JustAboveOneTrillion", kTrillion + 1, kTrillion + 100},
                    SieveCase{"TopOfTheRange", kTop - 1000000, kTop},
                    SieveCase{"LastThousandOfTheRange", kTop - 1000, kTop}),
    [](const testing::TestParamInfo<SieveCase>& test) { return std::string(test.param.name); });

// Stopping at a report keeps the primes found before it, in order.
struct StopCase {
  const char* name;
  std::uint64_t first;
  std::uint64_t last;
  int stopAtReport;
};

class PrimeSieveStop : public testing::TestWithParam<StopCase> {};

TEST_P(PrimeSieveStop, KeepsTheLeadingPrimes) {
  const auto [name, first, last, stopAt] = GetParam();
  const auto whole = primesBetween(first, last).primes;
  int reports = 0;
  // The lambda returns false on report number stopAt, so that report is the last one made.
  const auto list = primesBetween(first, last, [&reports, stopAt = stopAt](double) { return ++reports < stopAt; });
  EXPECT_TRUE(list.stopped);
  EXPECT_EQ(reports, stopAt);
  EXPECT_LT(list.primes.size(), whole.size());
  // The stopped list must be a leading part of the full list, in the same order.
  EXPECT_TRUE(std::equal(list.primes.begin(), list.primes.end(), whole.begin()));
}

INSTANTIATE_TEST_SUITE_P(Stops, PrimeSieveStop,
                         testing::Values(StopCase{"AtTheFirstReport", 1, 10000000, 1},
                                         StopCase{"MidSegment", 1, 3 * kSegment, 5},
                                         StopCase{"NearOneTrillion", kTrillion, kTrillion + 10000000, 4}),
                         [](const testing::TestParamInfo<StopCase>& test) { return std::string(test.param.name); });

TEST(PrimeSieveProgress, ReportsAscendingFractionsEveryBlock) {
  std::vector<double> fractions;
  const auto list = primesBetween(1, 10000000, [&fractions](double done) {
    fractions.push_back(done);
    return true;
  });
  EXPECT_FALSE(list.stopped);
  EXPECT_EQ(list.primes.size(), 664579u);
  // A report at least every block, so Cancel answers quickly.
  EXPECT_GE(fractions.size(), 10000000 / kBlock);
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  // The reports open at 0 and close at exactly 1 when the sieve ends normally.
  EXPECT_EQ(fractions.front(), 0.0);
  EXPECT_EQ(fractions.back(), 1.0);
}

}  // namespace
}  // namespace zentivo::tools
