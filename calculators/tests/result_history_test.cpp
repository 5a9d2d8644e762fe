/*
 * Checks the result history: it keeps the last five records, a new record becomes current, and
 * showPrevious and showNext move one step and return false where canShowPrevious or canShowNext is
 * false.
 */
#include "calculators/result_history.h"

#include <gtest/gtest.h>

namespace zentivo::calculators {
namespace {

HistoryRecord recordWith(double result) {
  HistoryRecord record;
  record.calculation.results = {result};
  return record;
}

TEST(ResultHistoryTest, EmptyHistoryShowsNothingAndEnablesNothing) {
  const ResultHistory history;
  EXPECT_EQ(history.current(), nullptr);
  EXPECT_FALSE(history.canShowPrevious());
  EXPECT_FALSE(history.canShowNext());
}

TEST(ResultHistoryTest, SixthCalculationDropsTheFirst) {
  ResultHistory history;
  // Records 1 to 6 go in; record 1 falls out, so index 0 holds 2 and the newest sits at index 4.
  for (int k = 1; k <= 6; ++k) history.add(recordWith(k));
  EXPECT_EQ(history.count(), 5);
  EXPECT_EQ(history.currentIndex(), 4);
  EXPECT_EQ(history.current()->calculation.results[0], 6);
  EXPECT_EQ(history.at(0).calculation.results[0], 2);
  EXPECT_FALSE(history.canShowNext());
  EXPECT_TRUE(history.canShowPrevious());
}

TEST(ResultHistoryTest, PagingFollowsTheEnablingRules) {
  ResultHistory history;
  history.add(recordWith(1));
  EXPECT_FALSE(history.canShowPrevious());
  history.add(recordWith(2));
  history.add(recordWith(3));
  EXPECT_TRUE(history.showPrevious());
  EXPECT_TRUE(history.showPrevious());
  EXPECT_FALSE(history.showPrevious());
  EXPECT_EQ(history.current()->calculation.results[0], 1);
  EXPECT_TRUE(history.canShowNext());
  // A new calculation after paging back becomes current, with nothing after it.
  history.add(recordWith(4));
  // Records 2 and 3 stay after the current one when 4 is added, so 4 lands at index 3 rather than
  // replacing them.
  EXPECT_EQ(history.currentIndex(), 3);
  EXPECT_FALSE(history.canShowNext());
  EXPECT_FALSE(history.showNext());
}

}  // namespace
}  // namespace zentivo::calculators
