/*
 * Checks the random-number and number-text helpers against fixed expectations. A default
 * RuntimeRandom must reproduce a known sequence, and the decimal and digit texts must use its
 * draws in order. Lists must stay inside their bounds, range checks must give the expected
 * refusal, and a progress callback must be able to stop a list. strippedFixed and rowsReport must
 * format as shown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/numbers/number_messages.h"
#include "tools/numbers/number_text.h"
#include "tools/numbers/random_numbers.h"

namespace zentivo::tools {
namespace {

TEST(RuntimeRandom, FollowsTheRuntimeSequence) {
  RuntimeRandom random;  // seed 1
  EXPECT_EQ(random.next(), 41);
  EXPECT_EQ(random.next(), 18467);
  EXPECT_EQ(random.next(), 6334);
}

TEST(RandomNumbers, OneDecimalAndOneDigit) {
  RuntimeRandom random;
  EXPECT_EQ(randomDecimalText(random), "7.0041");  // 41 * 0.0001 + 18467 mod 10
  EXPECT_EQ(randomDigitText(random), "4");         // 6334 mod 10
}

TEST(RandomNumbers, ListBetweenFiveAndSixHoldsOnlyFivesAndSixes) {
  RuntimeRandom random(12345);
  // 200 draws from a fixed seed should hit both ends of the inclusive range 5..6.
  const auto list = randomList({200, 5, 6}, random);
  ASSERT_EQ(list.values.size(), 200u);
  EXPECT_TRUE(std::all_of(list.values.begin(), list.values.end(), [](int v) { return v == 5 || v == 6; }));
  EXPECT_NE(std::count(list.values.begin(), list.values.end(), 5), 0);
  EXPECT_NE(std::count(list.values.begin(), list.values.end(), 6), 0);
}

TEST(RandomNumbers, RangeRefusals) {
  struct Case {
    RandomRange range;
    std::string_view message;
  };
  // Both 32768 cases expect kTooLarge, even when the smallest exceeds the largest, so the size
  // check comes before the order check. Equal ends also count as not larger.
  const Case cases[] = {
      {{10, 0, 32768}, messages::kTooLarge},
      {{10, 40000, 32768}, messages::kTooLarge},
      {{10, 6, 6}, messages::kFinalMustBeLarger},
      {{10, 9, 5}, messages::kFinalMustBeLarger},
      {{10, -20, -1}, messages::kRandomRangeOutside},
  };
  for (const auto& [range, message] : cases) {
    const auto refusal = checkRandomRange(range);
    ASSERT_TRUE(refusal.has_value()) << range.smallest << ".." << range.largest;
    EXPECT_EQ(refusal->message, message);
  }
  EXPECT_FALSE(checkRandomRange({10, -20, 0}).has_value());
  EXPECT_FALSE(checkRandomRange({10, 0, 32767}).has_value());
}

TEST(RandomNumbers, ListStopsWhenAsked) {
  RuntimeRandom random;
  // The callback refuses on its first call, so no value may be stored before the first progress
  // check.
  const auto list = randomList({1000000, 0, 0 + 1}, random, [](double) { return false; });
  EXPECT_TRUE(list.stopped);
  EXPECT_TRUE(list.values.empty());
}

TEST(NumberText, StrippedFixedAndRows) {
  EXPECT_EQ(strippedFixed(2), "2");
  EXPECT_EQ(strippedFixed(7.0041), "7.0041");
  EXPECT_EQ(strippedFixed(1070000000000000), "1070000000000000");
  // Two texts per row, each right-aligned in ten columns; the short last row still ends with the
  // line end.
  EXPECT_EQ(rowsReport({"2", "3", "5"}, 2, 10, "\r\n"), "         2         3\r\n         5\r\n");
}

}  // namespace
}  // namespace zentivo::tools
