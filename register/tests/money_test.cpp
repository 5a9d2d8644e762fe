/*
 * Checks the text and range helpers the register prints with. formatAmount places the decimal
 * point by the decimals setting, and formatCount pads counts. checkedMoney accepts only values a
 * Money can hold, and roundHalfAwayFromZero rounds exact halves outward. Each table feeds its
 * inputs into the failure message so that a failing row can be found.
 */
#include "register/money.h"

#include <gtest/gtest.h>

#include <limits>

namespace tolvarin {
namespace {

TEST(RegisterMoneyTest, AmountsFollowTheDecimalsSetting) {
  struct Case {
    std::int64_t amount;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {150, 0, "150"},    {150, 1, "15.0"},     {150, 2, "1.50"},   {150, 3, "0.150"},
      {-5, 2, "-0.05"},   {-150, 2, "-1.50"},   {0, 2, "0.00"},     {0, 0, "0"},
      {7, 3, "0.007"},    {99999999, 2, "999999.99"},
      {std::numeric_limits<std::int32_t>::min(), 2, "-21474836.48"},
      {150, 9, "1.50"},   // a damaged decimals value counts as two
  };
  for (const Case& c : cases) EXPECT_EQ(formatAmount(c.amount, c.decimals), c.text) << c.amount << "/" << c.decimals;
}

TEST(RegisterMoneyTest, CountsHaveAtLeastThreeDigits) {
  // The minus sign sits outside the padding, so -3 reads "-003" and only the digits count toward
  // the three.
  const std::pair<std::int64_t, const char*> cases[] = {{0, "000"},   {7, "007"},   {42, "042"},   {100, "100"},
                                                        {12345, "12345"}, {-3, "-003"}, {-42, "-042"}, {-420, "-420"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(formatCount(count), text);
}

TEST(RegisterMoneyTest, CheckedMoneyRefusesWhatARegisterCannotHold) {
  const std::int64_t max = std::numeric_limits<Money>::max();
  const std::int64_t min = std::numeric_limits<Money>::min();
  EXPECT_EQ(checkedMoney(max), max);
  EXPECT_EQ(checkedMoney(min), min);
  EXPECT_THROW(checkedMoney(max + 1), AmountOverflow);
  EXPECT_THROW(checkedMoney(min - 1), AmountOverflow);
  // checkedMoney takes doubles as well: infinity and 3e9 are refused just like integers one past
  // either limit.
  EXPECT_THROW(checkedMoney(1.0 / 0.0), AmountOverflow);
  EXPECT_THROW(checkedMoney(3e9), AmountOverflow);
}

TEST(RegisterMoneyTest, HalvesRoundAwayFromZero) {
  EXPECT_EQ(roundHalfAwayFromZero(16.5), 17);
  EXPECT_EQ(roundHalfAwayFromZero(-16.5), -17);
  EXPECT_EQ(roundHalfAwayFromZero(5.49), 5);
}

}  // namespace
}  // namespace tolvarin
