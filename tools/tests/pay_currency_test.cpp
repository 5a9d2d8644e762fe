/*
 * Tests the hourly wage for each pay frequency, the money counter's total, and the currency list:
 * adding or updating by name, deleting, converting with rounded text, seeding a new list, and the
 * tape lines. Conversions return either a CurrencyConversion or a message string, and the tests
 * check which alternative comes back.
 */
#include <gtest/gtest.h>

#include "tools/currency_list.h"
#include "tools/pay_and_money.h"

namespace zentivo::tools {
namespace {

TEST(HourlyWage, EachFrequency) {
  // At 40 hours a week the monthly divisor is 176 hours (4.4 weeks); weekly is 800/40 = 20,
  // bi-weekly 800/80 = 10, and yearly 52000/(52·40) = 25.
  EXPECT_DOUBLE_EQ(hourlyWage(1000, 40, PayFrequency::Monthly), 1000.0 / 176);
  EXPECT_DOUBLE_EQ(hourlyWage(800, 40, PayFrequency::Weekly), 20);
  EXPECT_DOUBLE_EQ(hourlyWage(800, 40, PayFrequency::BiWeekly), 10);
  EXPECT_DOUBLE_EQ(hourlyWage(52000, 40, PayFrequency::Annually), 25);
  EXPECT_EQ(payFrequencyNames().back(), "Annualy");
}

TEST(MoneyCounter, SumsCountsTimesValues) {
  // A shorter list of counts than the eleven kinds is accepted, and an empty list totals 0.
  EXPECT_NEAR(moneyTotal({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 188.41, 1e-9);
  EXPECT_NEAR(moneyTotal({3, 0, 2}), 0.23, 1e-12);
  EXPECT_DOUBLE_EQ(moneyTotal({}), 0);
  EXPECT_EQ(moneyKinds().size(), 11U);
}

TEST(CurrencyList, AddingANameTwiceUpdatesItsRate) {
  std::vector<Currency> list;
  // addCurrency returns the index of the entry; a name matching an existing one apart from case
  // and surrounding spaces keeps the stored name and only updates the rate, and a blank name
  // yields no index and leaves the list unchanged.
  EXPECT_EQ(addCurrency(list, "Euro", 0.9), 0U);
  EXPECT_EQ(addCurrency(list, "Yen", 150), 1U);
  EXPECT_EQ(addCurrency(list, " euro ", 0.95), 0U);
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0].name, "Euro");
  EXPECT_DOUBLE_EQ(list[0].rate, 0.95);
  EXPECT_FALSE(addCurrency(list, "   ", 2));
  EXPECT_EQ(list.size(), 2U);
}

TEST(CurrencyList, ConvertsWithTheSelectedRate) {
  const std::vector<Currency> list{{"US dollar -> Canadian dollar", 1.431}};
  // The result is shown to two decimals and the rate to four.
  const auto result = convertCurrency(list, 0, 100);
  ASSERT_TRUE(std::holds_alternative<CurrencyConversion>(result));
  const auto& conversion = std::get<CurrencyConversion>(result);
  EXPECT_EQ(conversion.resultText, "143.10");
  EXPECT_EQ(conversion.defaultName, "US dollar -> Canadian dollar");
  EXPECT_EQ(conversion.defaultRate, "1.4310");
}

// Halves go up as in every other calculator, decided by the decimal text:
// 250 × 1.0845 is 271.125, which printf alone shows as 271.12.
TEST(CurrencyList, RoundsHalvesUpAsTheOtherCalculators) {
  struct Case {
    double amount;
    double rate;
    const char* shown;
  };
  for (const auto& [amount, rate, shown] : {Case{250, 1.0845, "271.13"}, Case{1, 1.005, "1.01"},
                                             Case{2, 0.5625, "1.13"}, Case{100, 1.431, "143.10"},
                                             Case{3, 0.0015, "0.00"}}) {
    const auto result = convertCurrency({{"rate", rate}}, 0, amount);
    ASSERT_TRUE(std::holds_alternative<CurrencyConversion>(result));
    EXPECT_EQ(std::get<CurrencyConversion>(result).resultText, shown) << amount << " x " << rate;
  }
}

TEST(CurrencyList, AnEmptyListRefusesToConvert) {
  std::vector<Currency> list{{"Euro", 0.9}};
  // Deleting an index past the end leaves the list unchanged.
  deleteCurrency(list, 5);
  EXPECT_EQ(list.size(), 1U);
  deleteCurrency(list, 0);
  EXPECT_TRUE(list.empty());
  const auto result = convertCurrency(list, 0, 100);
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result), kEmptyListMessage);
  const std::vector<Currency> one{{"Euro", 0.9}};
  // A list with entries but no selected index gives a different message from an empty list.
  EXPECT_EQ(std::get<std::string>(convertCurrency(one, std::nullopt, 1)), kNoCurrencyMessage);
}

TEST(CurrencyList, ANewListStartsWithTheAmericanDollarOnce) {
  settings::StateFile state;
  // An empty list is seeded with one entry; once defaultCurrencyName is set, an emptied list is
  // not refilled.
  startCurrencyList(state);
  ASSERT_EQ(state.currencies.size(), 1U);
  EXPECT_EQ(state.currencies[0].name, "American dollar");
  state.currencies.clear();
  state.defaultCurrencyName = "American dollar";
  startCurrencyList(state);  // emptied by the user: stays empty
  EXPECT_TRUE(state.currencies.empty());
}

TEST(CurrencyList, TapeLines) {
  // The tape lines are a heading, then the name, two spaces, the amount, " * " and the rate, then
  // " = " and the result.
  EXPECT_EQ(currencyTapeLines("Euro", "100.00", "0.9000", "90.00"),
            (std::vector<std::string>{"Currency conversion:", "Euro  100.00 * 0.9000", " = 90.00"}));
}

}  // namespace
}  // namespace zentivo::tools
