/*
 * Checks month arithmetic at month ends and across years, parsing with '/' and '-' separators, and
 * round trips through day numbers.
 */
#include "calculators/calendar_date.h"

#include <gtest/gtest.h>

namespace zentivo::calculators {
namespace {

TEST(CalendarDateTest, EndOfMonthDayIsReducedAndCarried) {
  const CalendarDate start{2026, 1, 31};
  const CalendarDate february = addMonths(start, 1);
  EXPECT_EQ(february, (CalendarDate{2026, 2, 28}));
  // The reduced day is not remembered: 28 February plus one month is 28 March, not 31 March.
  EXPECT_EQ(addMonths(february, 1), (CalendarDate{2026, 3, 28}));
  EXPECT_EQ(addMonths(CalendarDate{2024, 1, 31}, 1), (CalendarDate{2024, 2, 29}));
  EXPECT_EQ(addMonths(CalendarDate{2025, 11, 30}, 3), (CalendarDate{2026, 2, 28}));
  // 25 months from December 2025 carry two years and one month into January 2028.
  EXPECT_EQ(addMonths(CalendarDate{2025, 12, 15}, 25), (CalendarDate{2028, 1, 15}));
}

TEST(CalendarDateTest, ParsesBothSeparatorsAndRejectsInvalidDates) {
  EXPECT_EQ(parseDate("2026/01/31"), (CalendarDate{2026, 1, 31}));
  EXPECT_EQ(parseDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
  EXPECT_FALSE(parseDate("2026-02-29"));
  EXPECT_FALSE(parseDate("tomorrow"));
  EXPECT_FALSE(parseDate("2026/13/01"));
}

TEST(CalendarDateTest, DayNumbersRoundTrip) {
  for (const CalendarDate date : {CalendarDate{1970, 1, 1}, CalendarDate{2000, 2, 29}, CalendarDate{1899, 12, 31},
                                  CalendarDate{2026, 12, 12}}) {
    EXPECT_EQ(dateFromDayNumber(dayNumber(date)), date);
  }
  // Day numbers count from 1970-01-01, which is day 0.
  EXPECT_EQ(dayNumber(CalendarDate{1970, 1, 2}), 1);
}

}  // namespace
}  // namespace zentivo::calculators
