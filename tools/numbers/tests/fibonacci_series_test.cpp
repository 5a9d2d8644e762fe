/*
 * Tests fibonacciText, fibonacciNumber, fibonacciSequence, fibonacciCells and arithmeticSeriesSum
 * against fixed texts, numbers and refusals. The shown template turns each variant answer into one
 * string, so an answer and a refusal can sit in the same table of expected texts.
 */
#include <gtest/gtest.h>

#include "tools/numbers/arithmetic_series.h"
#include "tools/numbers/fibonacci.h"
#include "tools/numbers/number_messages.h"

namespace zentivo::tools {
namespace {

template <typename T>
std::string shown(const std::variant<T, calculators::Refusal>& answer) {
  // A refusal becomes "refused: " followed by its message; that prefix is 9 characters long, which
  // the substr(9) calls below depend on.
  if (const auto* refusal = std::get_if<calculators::Refusal>(&answer)) return "refused: " + refusal->message;
  if constexpr (std::is_same_v<T, std::string>) {
    return std::get<T>(answer);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return std::to_string(std::get<T>(answer));
  } else {
    // Sequence answers are checked by std::get in their own tests, so this placeholder only has to
    // differ from a refusal.
    return "a sequence";
  }
}

TEST(Fibonacci, NumbersAndRefusals) {
  // The cases count from 1, so the 1st number is 0 and the 10th is 34; 187 is the last one
  // answered, and 188 and 0 are refused.
  const std::pair<int, std::string> cases[] = {
      {1, "0"},
      {2, "1"},
      {3, "1"},
      {10, "34"},
      {79, "8944394323791464"},
      {80, "14472334024676221"},
      {93, "7540113804746346429"},
      {94, "12200160415121876738"},
      {100, "218922995834555169026"},
      {187, "332825110087067562321196029789634457848"},
      {188, "refused: " + std::string(messages::kFibonacciBeyondExact)},
      {0, "refused: " + std::string(messages::kNoZerothFibonacci)},
      {-5, "-1"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(shown(fibonacciText(n)), text) << n;
  EXPECT_EQ(fibonacciNumber(93), 7540113804746346429);
}

TEST(Fibonacci, SequenceEndsWithTheFirstValueBeyondTheBound) {
  // The sequence runs from 0 and 1 until a value passes kSumBound, so only the last element lies
  // beyond the bound.
  const auto sequence = std::get<std::vector<std::int64_t>>(fibonacciSequence(0, 1));
  ASSERT_GE(sequence.size(), 3u);
  EXPECT_GT(sequence.back(), kSumBound);
  EXPECT_LE(sequence[sequence.size() - 2], kSumBound);
  const auto cells = fibonacciCells(sequence);
  EXPECT_EQ(cells[0], "0");
  EXPECT_EQ(cells[1], "1");
  // Index 9 is the 10th number, which matches fibonacciText(10) above.
  EXPECT_EQ(cells[9], "34");
  // Every cell exact, as the numbers beyond 2^53 are too.
  EXPECT_EQ(cells[79], "14472334024676221");
  EXPECT_EQ(cells.back(), "1100087778366101931");
  EXPECT_EQ(cells.back(), std::to_string(sequence.back()));
}

TEST(Fibonacci, SequenceRefusalsAndFallingSequences) {
  // substr(9) drops the "refused: " prefix that shown adds.
  EXPECT_EQ(shown(fibonacciSequence(5, 5)).substr(9), messages::kFinalMustBeLarger);
  EXPECT_EQ(shown(fibonacciSequence(7, 3)).substr(9), messages::kFinalMustBeLarger);
  // -5, -3, -8, ... falls for ever; it ends below the negative bound.
  const auto falling = std::get<std::vector<std::int64_t>>(fibonacciSequence(-5, -3));
  EXPECT_LT(falling.back(), -kSumBound);
}

struct SeriesCase {
  const char* name;
  double first;
  double last;
  int increase;
  std::string shown;
};

class ArithmeticSeries : public testing::TestWithParam<SeriesCase> {};

TEST_P(ArithmeticSeries, SumsOrRefuses) {
  const auto& c = GetParam();
  EXPECT_EQ(shown(arithmeticSeriesSum(c.first, c.last, c.increase)), c.shown);
}

const std::string kTooLarge = "refused: " + std::string(messages::kTooLargeCorrect);

INSTANTIATE_TEST_SUITE_P(
    Cases, ArithmeticSeries,
    testing::Values(SeriesCase{"OddsToHundred", 1, 100, 2, "2500"},
                    SeriesCase{"OneToHundred", 1, 100, 1, "5050"},
                    SeriesCase{"TruncatedBounds", 1.9, 10.9, 3, "22"},
                    SeriesCase{"IncreaseBeyondRange", 5, 6, 100, "5"},
                    SeriesCase{"AcrossZero", -10, 10, 1, "0"},
                    SeriesCase{"LargestSumAllowed", 922337203685477580.0 - 100, 922337203685477580.0, 1000, "922337203685477504"},
                    SeriesCase{"LongSeriesTooLarge", 1, 922337203685477632.0, 1, kTooLarge},
                    SeriesCase{"BoundAboveLimit", 1, 922337203685477633.0 * 1.01, 1, kTooLarge},
                    SeriesCase{"FallingSumTooLarge", -922337203685477632.0, 0, 1, kTooLarge},
                    SeriesCase{"EqualBounds", 5, 5, 1, "refused: " + std::string(messages::kFinalMustBeLarger)},
                    SeriesCase{"ZeroIncrease", 1, 100, 0, "refused: " + std::string(messages::kIncreaseAboveZero)},
                    SeriesCase{"NegativeIncrease", 1, 100, -2, "refused: " + std::string(messages::kIncreaseAboveZero)}),
    [](const ::testing::TestParamInfo<SeriesCase>& test) { return std::string(test.param.name); });

// Compares the closed form with a plain term-by-term loop over small ranges, taken at different
// starts, ends and increases.
TEST(ArithmeticSeriesSum, ClosedFormMatchesAddingTermByTerm) {
  for (int s = -40; s <= 40; s += 7) {
    for (int e = s + 1; e <= 60; e += 11) {
      for (int k = 1; k <= 9; k += 4) {
        long long sum = 0;
        // The loop stops at the last term not above e, so e itself is added only when the increase
        // lands on it.
        for (long long term = s; term <= e; term += k) sum += term;
        EXPECT_EQ(std::get<std::int64_t>(arithmeticSeriesSum(s, e, k)), sum) << s << ".." << e << " by " << k;
      }
    }
  }
}

}  // namespace
}  // namespace zentivo::tools
