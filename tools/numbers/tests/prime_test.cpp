/*
 * Tests the prime check's fixed texts and refusals, smallestDivisor against a walk over every
 * divisor, isPrime on known primes and pseudoprimes, primesBetween against isPrime, and the
 * refusals of primeRange. walkedDivisor is the plain reference that the faster divisor search is
 * measured against.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/numbers/number_messages.h"
#include "tools/numbers/prime_check.h"
#include "tools/numbers/prime_sieve.h"

namespace zentivo::tools {
namespace {

// The literal walk d = 2, 3, 4, ... the fast divisor search must agree with.
std::uint64_t walkedDivisor(std::uint64_t n) {
  // Returns n itself when no divisor up to its square root divides it, so a prime is its own
  // smallest divisor. Example: 91 stops at 7.
  for (std::uint64_t d = 2; d * d <= n; ++d) {
    if (n % d == 0) return d;
  }
  return n;
}

// The input is a double, as typed in the dialog, so truncation and the limit are part of what is
// tested.
std::string checkText(double input) {
  const auto answer = primeCheckText(input);
  if (const auto* refusal = std::get_if<calculators::Refusal>(&answer)) return "refused: " + refusal->message;
  return std::get<std::string>(answer);
}

constexpr const char* kNoPrefix =
    "No, this number is not a prime number. I was able to determine that the following number can divide into it and "
    "stopped calculating at this point :";

struct CheckCase {
  const char* name;
  double input;
  std::string text;
};

class PrimeCheckText : public testing::TestWithParam<CheckCase> {};

TEST_P(PrimeCheckText, AnswersWithTheFixedTexts) { EXPECT_EQ(checkText(GetParam().input), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Cases, PrimeCheckText,
    testing::Values(
        CheckCase{"Zero", 0, "'0' is not a prime number. "},
        CheckCase{"One", 1,
                  "'1' is not a prime number. ('1' is a 'unit' number. Its pattern and behavior are different than the "
                  "other numbers.)"},
        CheckCase{"Two", 2,
                  "Yes, '2' is a prime number, but you could have found this out by simply reading the description "
                  "above."},
        CheckCase{"SevenTruncated", 7.9,
                  "7 is a prime number. An interesting fact about 7 is that it is also a Mersenne prime number since "
                  "2^3-1 = 7."},
        CheckCase{"OneTwentySeven", 127,
                  "127 is a prime number. An interesting fact about 127 is that it is also a Mersenne prime number since "
                  "2^5-1=127."},
        CheckCase{"Four", 4, std::string(kNoPrefix) + "2 * 2 = 4"},
        CheckCase{"Nine", 9, std::string(kNoPrefix) + "3 * 3 = 9"},
        CheckCase{"NinetySeven", 97, "Yes, this number is a prime number."},
        CheckCase{"LargeEven", 2140000000000000, std::string(kNoPrefix) + "2 * 1070000000000000 = 2140000000000000"},
        // Two primes above the trial bound.
        CheckCase{"SemiprimeNearLimit", 2139999812645543.0,
                  std::string(kNoPrefix) + "46260023 * 46260241 = 2139999812645543"},
        CheckCase{"LargestPrimeBelowLimit", 2139999999999997.0, "Yes, this number is a prime number."},
        CheckCase{"MersenneSixtyOneRefused", std::pow(2.0, 61) - 1, "refused: This number is too large. "},
        CheckCase{"JustAboveLimit", 2140000000000001.0, "refused: This number is too large. "},
        CheckCase{"NegativeIsNotPrime", -7, "'-7' is not a prime number. "}),
    [](const ::testing::TestParamInfo<CheckCase>& test) { return std::string(test.param.name); });

TEST(SmallestDivisor, AgreesWithTheLiteralWalk) {
  for (std::uint64_t n = 2; n < 20000; ++n) ASSERT_EQ(smallestDivisor(n), walkedDivisor(n)) << n;
  // Repeats the comparison just above 10^12, where the divisors are far larger than in the first
  // loop.
  for (std::uint64_t n = 1000000000000; n < 1000000000000 + 300; ++n) {
    ASSERT_EQ(smallestDivisor(n), walkedDivisor(n)) << n;
  }
}

TEST(SmallestDivisor, FindsTheSmallerOfTwoLargePrimeFactors) {
  // Products of primes above the trial bound, up to the limit.
  const std::uint64_t cases[][2] = {{130003, 130021}, {1000003, 1000033}, {130003, 15999953}, {46260023, 46260241}};
  for (const auto& [p, q] : cases) {
    ASSERT_TRUE(isPrime(p) && isPrime(q)) << p << " " << q;
    EXPECT_EQ(smallestDivisor(p * q), p) << p * q;
  }
  // The walk runs through about 46 million divisors for this prime near the limit.
  EXPECT_EQ(smallestDivisor(2139999999999997), walkedDivisor(2139999999999997));
}

TEST(IsPrime, KnownPrimesAndPseudoprimes) {
  EXPECT_TRUE(isPrime(2305843009213693951ULL));  // 2^61 - 1
  EXPECT_FALSE(isPrime(3215031751));             // strong pseudoprime to 2, 3, 5, 7
  EXPECT_FALSE(isPrime(3825123056546413051ULL)); // strong pseudoprime to the bases up to 23
  EXPECT_TRUE(isPrime(999999999989));
}

TEST(PrimeList, MatchesTheDivisorTestOverSmallAndLargeRanges) {
  // The small ranges include 0 and 1, which are not prime, and the bounds 2 and 3.
  const std::pair<std::uint64_t, std::uint64_t> ranges[] = {{0, 30000}, {1, 2}, {2, 3}, {9, 10}, {1000000000000, 1000000100000}};
  for (const auto& [first, last] : ranges) {
    const auto list = primesBetween(first, last);
    std::vector<std::uint64_t> expected;
    for (std::uint64_t n = first; n <= last; ++n) {
      if (isPrime(n)) expected.push_back(n);
    }
    EXPECT_EQ(list.primes, expected) << first << ".." << last;
    EXPECT_FALSE(list.stopped);
  }
}

TEST(PrimeList, CountsThePrimesBelowTenMillion) {
  EXPECT_EQ(primesBetween(1, 10000000).primes.size(), 664579u);
}

TEST(PrimeList, StopsWhenTheProgressReportSaysSo) {
  int reports = 0;
  // The third report returns false, so the sieve stops after its earlier blocks were kept.
  const auto list = primesBetween(1, 10000000, [&reports](double) { return ++reports < 3; });
  EXPECT_TRUE(list.stopped);
  EXPECT_LT(list.primes.size(), 664579u);
  // The first block was already sieved before the stop, so the list still opens with 2.
  EXPECT_EQ(list.primes.front(), 2u);
}

TEST(PrimeRange, RefusesAsTheDialogDoes) {
  const auto refusal = [](double first, double last) {
    const auto range = primeRange(first, last);
    const auto* refused = std::get_if<calculators::Refusal>(&range);
    return refused ? refused->message : std::string();
  };
  EXPECT_EQ(refusal(10, 10), messages::kFinalMustBeLarger);
  // Both bounds are truncated to 10, so they count as equal and are refused.
  EXPECT_EQ(refusal(10.9, 10.2), messages::kFinalMustBeLarger);
  EXPECT_EQ(refusal(1, 3e15), messages::kTooLarge);
  // The limit itself is accepted; only numbers above it are refused.
  EXPECT_EQ(refusal(1, 2.14e15), "");
  // A negative first number becomes 0, and 10.7 is truncated to 10.
  const auto negative = std::get<PrimeRange>(primeRange(-50, 10.7));
  EXPECT_EQ(negative.first, 0u);
  EXPECT_EQ(negative.last, 10u);
}

}  // namespace
}  // namespace zentivo::tools
