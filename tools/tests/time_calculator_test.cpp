/*
 * Tests the time calculator: elapsed spans between two date-times in five display functions, the
 * output segments and their emphasis, decimal hours to days/hours/minutes/seconds with rounding,
 * conversions in both directions, and the size guards. Output comes as segments whose text
 * plainText joins, and the middle result segment is the emphasised one.
 */
#include <string>

#include <gtest/gtest.h>

#include "tools/time_calculator.h"

namespace zentivo::tools {
namespace {

// The two moments are 36 hours apart, which gives 1.5 days, 2,160 minutes and 129,600 seconds.
const DateTime kStart{{2002, 1, 1}, 0, 0, 0};
const DateTime kEnd{{2002, 1, 2}, 12, 0, 0};

struct ElapsedCase {
  std::string name;
  DateTime start;
  DateTime end;
  TimeFunction function;
  std::string expected;
};

class ElapsedLines : public testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedLines, ShowTheSpanInTheChosenFunction) {
  // A span with the end before the start is negative, and in the days-hours-minutes-seconds form
  // each nonzero field carries the sign.
  EXPECT_EQ(elapsedValueLine(elapsedTime(GetParam().start, GetParam().end), GetParam().function), GetParam().expected);
}

// groupedDays counts 366+365+365+365+366 = 1827 days to 2005-01-01, plus 151 days to 1 June,
// giving 1,978; acrossLeapDay is 30 seconds plus the whole of 29 February, 86,430.
INSTANTIATE_TEST_SUITE_P(
    Functions, ElapsedLines,
    testing::Values(
        ElapsedCase{"dhms", kStart, kEnd, TimeFunction::DaysHoursMinutesSeconds, "1Days  12Hours  0Minutes  0Seconds"},
        ElapsedCase{"days", kStart, kEnd, TimeFunction::ElapsedDays, "1.5Days"},
        ElapsedCase{"swappedDays", kEnd, kStart, TimeFunction::ElapsedDays, "-1.5Days"},
        ElapsedCase{"swappedDhms", kEnd, kStart, TimeFunction::DaysHoursMinutesSeconds,
                    "-1Days  -12Hours  0Minutes  0Seconds"},
        ElapsedCase{"hours", kStart, kEnd, TimeFunction::ElapsedHours, "36Hours"},
        ElapsedCase{"minutes", kStart, kEnd, TimeFunction::ElapsedMinutes, "2,160Minutes"},
        ElapsedCase{"seconds", kStart, kEnd, TimeFunction::ElapsedSeconds, "129,600Seconds"},
        ElapsedCase{"groupedDays", DateTime{{2000, 1, 1}, 0, 0, 0}, DateTime{{2005, 6, 1}, 1, 2, 3},
                    TimeFunction::DaysHoursMinutesSeconds, "1,978Days  1Hours  2Minutes  3Seconds"},
        ElapsedCase{"acrossLeapDay", DateTime{{2004, 2, 28}, 23, 59, 30}, DateTime{{2004, 3, 1}, 0, 0, 0},
                    TimeFunction::ElapsedSeconds, "86,430Seconds"}),
    [](const auto& item) { return item.param.name; });

TEST(ElapsedOutput, PlainLinesAroundTheBoldRedResult) {
  // Dates show as month/day/year with a 24-hour clock; the input lines and the first separator
  // make one plain segment.
  const auto output = elapsedOutput(kStart, kEnd, TimeFunction::ElapsedDays);
  ASSERT_EQ(output.size(), 3U);
  EXPECT_FALSE(output[0].emphasised);
  EXPECT_EQ(output[0].text,
            "Start Date/Time Entered: 01/01/2002 00:00:00\n"
            "End  Date/Time Entered: 01/02/2002 12:00:00\n"
            "**********************************\n");
  EXPECT_TRUE(output[1].emphasised);
  EXPECT_EQ(output[1].text, "Total Elapsed Time :\n1.5Days\n");
  EXPECT_EQ(output[2].text, "**********************************\n");
  EXPECT_EQ(plainText(openingOutput()),
            "\n**********************************\nVemo Time Calculator\n**********************************\n");
}

// StandardTime lists days, hours, minutes and seconds, as the 26.5-hour case {1, 2, 30, 0} shows.
struct DecimalCase {
  const char* name;
  double hours;
  StandardTime expected;
};

class DecimalToStandard : public testing::TestWithParam<DecimalCase> {};

// Rounding happens on whole seconds first: 49.9997 h is 179998.92 s, which becomes 179999 s = 2 d
// 1 h 59 min 59 s, and 0.4 s rounds to 0.
TEST_P(DecimalToStandard, RoundsToTheNearestSecondBeforeSplitting) {
  EXPECT_EQ(toStandardTime(GetParam().hours), GetParam().expected);
}

// 2.3 hours used to come out as 2 h 17 min 59 s (a binary fraction truncated).
INSTANTIATE_TEST_SUITE_P(Values, DecimalToStandard,
                         testing::Values(DecimalCase{"OneAndAHalfHours", 1.5, {0, 1, 30, 0}},
                                         DecimalCase{"TwoPointThreeHours", 2.3, {0, 2, 18, 0}},
                                         DecimalCase{"MoreThanADay", 26.5, {1, 2, 30, 0}},
                                         DecimalCase{"SixMinutes", 0.1, {0, 0, 6, 0}},
                                         DecimalCase{"Negative", -1.5, {0, -1, -30, 0}},
                                         DecimalCase{"JustBelowFiftyHours", 49.9997, {2, 1, 59, 59}},
                                         DecimalCase{"UnderHalfASecond", 1.0 / 3600 * 0.4, {0, 0, 0, 0}}),
                         [](const testing::TestParamInfo<DecimalCase>& testCase) { return std::string(testCase.param.name); });

TEST(StandardToDecimal, OneDayTwoHoursThirtyMinutesIs26Point5Hours) {
  // The arguments are the direction, the decimal hours and the standard time; ToDecimal reads only
  // the standard time, and 24 + 2 + 0.5 = 26.5.
  const auto conversion = convertTime(TimeDirection::ToDecimal, 0, {1, 2, 30, 0});
  ASSERT_TRUE(conversion);
  EXPECT_DOUBLE_EQ(conversion->decimalHours, 26.5);
  EXPECT_EQ(plainText(conversion->output),
            "You entered a standard time of :\n1Days  2Hours  30Minutes  0Seconds\n"
            "**********************************\n"
            "The converted decimal time is :\n26.5Hours\n"
            "**********************************\n");
  EXPECT_TRUE(conversion->output[1].emphasised);
}

TEST(DecimalConversion, ShowsTheEnteredHoursAndTheStandardLine) {
  // ToStandard reads only the decimal hours, so the standard time passed here can stay empty.
  const auto conversion = convertTime(TimeDirection::ToStandard, 1.5, {});
  ASSERT_TRUE(conversion);
  EXPECT_EQ(conversion->standard, (StandardTime{0, 1, 30, 0}));
  EXPECT_EQ(conversion->output[0].text,
            "You entered a decimal time of :\n1.5Hours\n**********************************\n");
  EXPECT_EQ(conversion->output[1].text, "The converted standard time is :\n0Days  1Hours  30Minutes  0Seconds\n");
}

TEST(TimeGuards, RefuseTooLargeNumbers) {
  // Both limits are inclusive: 1e10 decimal hours and 1e9 days are still converted, and anything
  // above them gives no result.
  EXPECT_FALSE(convertTime(TimeDirection::ToStandard, 10000000001.0, {}));
  EXPECT_FALSE(convertTime(TimeDirection::ToDecimal, 0, {1000000001, 0, 0, 0}));
  EXPECT_TRUE(convertTime(TimeDirection::ToStandard, 10000000000.0, {}));
  EXPECT_TRUE(convertTime(TimeDirection::ToDecimal, 0, {1000000000, 0, 0, 0}));
  EXPECT_EQ(std::string(kTooLargeMessage), "This number is too large. ");
}

}  // namespace
}  // namespace zentivo::tools
