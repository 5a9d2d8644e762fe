/*
 * Tests SampleEntry, a store of a fixed number of samples in one or more columns with a 1-based
 * cursor and an entered flag per sample, together with the count-text and fewer-samples checks.
 * enter writes every column at the cursor and moves it forward, but stops at the last sample.
 * setSampleNumber clamps the cursor into 1..n, and setCount cuts samples off or appends unentered
 * zeros. clear zeroes the samples but keeps the count, and setColumn replaces a whole column and
 * marks it entered.
 */
#include <gtest/gtest.h>

#include <string>

#include "calculators/messages.h"
#include "tools/statistics/sample_entry.h"
#include "tools/statistics/statistics_messages.h"

namespace zentivo::tools {
namespace {

TEST(SampleEntry, EnteringStoresAtTheSampleNumberAndAdvancesStayingAtN) {
  // The arguments are the column count and then the sample count, as the one-value enter calls
  // here and the two-value calls below show.
  SampleEntry entry(1, 3);
  EXPECT_EQ(entry.sampleNumber(), 1u);
  for (const double value : {2.0, 4.0, 9.0}) ASSERT_TRUE(entry.enter({value}));
  EXPECT_EQ(entry.sampleNumber(), 3u);  // stays at n
  EXPECT_EQ(entry.enteredValues(0), (std::vector<double>{2, 4, 9}));
  ASSERT_TRUE(entry.enter({7.5}));  // at n again: replaces the last sample
  EXPECT_EQ(entry.enteredValues(0), (std::vector<double>{2, 4, 7.5}));
  EXPECT_EQ(entry.sampleNumber(), 3u);
}

TEST(SampleEntry, MovingBackReplacesOneSampleAndShowsStoredValues) {
  SampleEntry entry(2, 3);
  entry.enter({1, 2});
  entry.enter({2, 4});
  // Moving back to sample 1 and entering replaces only that sample and moves the cursor to 2, so
  // sample 2 keeps {2, 4}, and the never-entered sample 3 is left out of enteredValues.
  entry.setSampleNumber(1);
  EXPECT_DOUBLE_EQ(entry.valueAt(0, 1), 1);
  EXPECT_DOUBLE_EQ(entry.valueAt(1, 1), 2);
  entry.enter({10, 20});
  EXPECT_EQ(entry.sampleNumber(), 2u);
  EXPECT_EQ(entry.enteredValues(0), (std::vector<double>{10, 2}));
  EXPECT_EQ(entry.enteredValues(1), (std::vector<double>{20, 4}));
  EXPECT_EQ(entry.enteredCount(), 2u);
  EXPECT_FALSE(entry.isEntered(3));
  EXPECT_DOUBLE_EQ(entry.valueAt(0, 3), 0);  // never entered
}

TEST(SampleEntry, TheSampleNumberStaysInsideOneToN) {
  SampleEntry entry(1, 4);
  // 0 clamps up to 1 and 9 down to 4; shrinking to 2 pulls the cursor from 4 to 2, and with a
  // count of 0 it still reads 1 although no sample exists.
  entry.setSampleNumber(0);
  EXPECT_EQ(entry.sampleNumber(), 1u);
  entry.setSampleNumber(9);
  EXPECT_EQ(entry.sampleNumber(), 4u);
  entry.setCount(2);
  EXPECT_EQ(entry.sampleNumber(), 2u);
  entry.setCount(0);
  EXPECT_EQ(entry.sampleNumber(), 1u);
  EXPECT_FALSE(entry.enter({5}));  // nowhere to store it
  EXPECT_EQ(entry.enteredCount(), 0u);
}

TEST(SampleEntry, ResizingKeepsTheFirstSamplesAndAddsZeros) {
  SampleEntry entry(1, 3);
  entry.enter({1});
  entry.enter({2});
  entry.enter({3});
  // Shrinking to 2 drops the third sample; growing back to 4 adds samples 3 and 4 as zeros, so
  // enteredNumbers lists only the 1-based numbers 1 and 2.
  entry.setCount(2);
  EXPECT_EQ(entry.enteredValues(0), (std::vector<double>{1, 2}));
  entry.setCount(4);
  EXPECT_EQ(entry.count(), 4u);
  EXPECT_EQ(entry.enteredCount(), 2u);  // the new ones are 0 and not entered
  EXPECT_DOUBLE_EQ(entry.valueAt(0, 3), 0);
  EXPECT_DOUBLE_EQ(entry.valueAt(0, 4), 0);
  EXPECT_EQ(entry.enteredNumbers(), (std::vector<std::size_t>{1, 2}));
}

TEST(SampleEntry, ClearEmptiesEverySampleAndReturnsToOne) {
  SampleEntry entry(2, 3);
  entry.enter({1, 2});
  entry.enter({3, 4});
  entry.clear();
  EXPECT_EQ(entry.enteredCount(), 0u);
  EXPECT_EQ(entry.sampleNumber(), 1u);
  EXPECT_DOUBLE_EQ(entry.valueAt(0, 1), 0);
  EXPECT_DOUBLE_EQ(entry.valueAt(1, 2), 0);
  EXPECT_EQ(entry.count(), 3u);
}

TEST(SampleEntry, ARecordShownAgainMarksItsSamplesEntered) {
  // Starting from a count of 0, setColumn sizes the entry to the column's length.
  SampleEntry entry(2, 0);
  entry.setColumn(0, {1, 2, 3});
  entry.setColumn(1, {2, 4, 6});
  EXPECT_EQ(entry.count(), 3u);
  EXPECT_EQ(entry.enteredCount(), 3u);
  EXPECT_EQ(entry.enteredValues(1), (std::vector<double>{2, 4, 6}));
}

// refused means countTextMessage returns a message; limitTextLength switches on a length limit
// that applies only to the paired entry.
struct CountTextCase {
  const char* name;
  std::string text;
  bool limitTextLength;
  bool refused;
};

class CountText : public ::testing::TestWithParam<CountTextCase> {};

TEST_P(CountText, RefusesWhatMakesNoSense) {
  const auto& c = GetParam();
  const auto message = countTextMessage(c.text, c.limitTextLength);
  ASSERT_EQ(message.has_value(), c.refused);
  if (message) {
    EXPECT_EQ(*message, calculators::messages::kValuesMakeNoSense);
  }
}

// The cases show the bounds: "" and "0" pass, 1000000 (kMaxSamples) passes and 1000001 is refused,
// and with the limit on, nine characters pass while ten are refused even though the value is only
// 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountText,
    ::testing::Values(CountTextCase{"Zero", "0", false, false}, CountTextCase{"Empty", "", false, false},
                      CountTextCase{"AMillion", "1000000", false, false},
                      CountTextCase{"AboveAMillion", "1000001", false, true},
                      CountTextCase{"Negative", "-1", false, true},
                      CountTextCase{"HugeText", "99999999999999", false, true},
                      CountTextCase{"NineCharactersForPairs", "000000012", true, false},
                      CountTextCase{"TenCharactersForPairs", "0000000012", true, true},
                      CountTextCase{"TenCharactersForAverages", "0000000012", false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Three declared and two entered gives the message; equal counts, including zero and zero, give
// none.
TEST(FewerSamples, OnlyFewerThanDeclaredIsRefused) {
  EXPECT_EQ(fewerSamplesMessage(3, 2), messages::kFewerSamples);
  EXPECT_FALSE(fewerSamplesMessage(3, 3));
  EXPECT_FALSE(fewerSamplesMessage(0, 0));
}

}  // namespace
}  // namespace zentivo::tools
