/*
 * Checks how tape text is turned into the text a speech engine reads. Labels are lowercased and
 * "#n" line numbers and "count=" fields are dropped. Operators are spelled out as words, and a
 * dashed separator becomes " = ". A whole number from 3.14 to 3.14159 becomes "PIE", but not when
 * it sits inside a longer number. Each table row runs through the same parameterized check.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/speech_text.h"

namespace zentivo::core {
namespace {

// The name becomes the generated gtest case name, so it must stay a valid identifier and be unique
// across the rows.
struct SpeechCase {
  const char* name;
  std::string tape;
  std::string spoken;
};

class PrepareTapeForSpeech : public ::testing::TestWithParam<SpeechCase> {};

TEST_P(PrepareTapeForSpeech, GivesTheTextTheEngineReads) {
  EXPECT_EQ(prepareTapeForSpeech(GetParam().tape), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareTapeForSpeech,
    ::testing::Values(
        SpeechCase{"LowerCase", "Total  150.", "total  150."},
        SpeechCase{"LineNumbersAreNotRead", "#1  12.\r\n#2 +  3.", "  12.\r\n +  3."},
        SpeechCase{"CountIsNotRead", "Running SubTotal count=2   15.", "running subtotal    15."},
        SpeechCase{"SubtractionReadAsMinus", "10.\r\n-  4.", "10.\r\n MINUS   4."},
        SpeechCase{"OtherOperators", "6 * 2 / 3", "6  MULTIPLIED BY  2  DIVIDED BY  3"},
        SpeechCase{"SeparatorReadAsEquals", "+  3.\r\n------------\r\n15.", "+  3. = 15."},
        SpeechCase{"PiAsAWholeNumber", "3.14159 3.1416 3.141 3.14", "PIE PIE PIE PIE"},
        SpeechCase{"PiInsideANumberIsANumber", "23.14 3.142 3.1415926535897931", "23.14 3.142 3.1415926535897931"},
        SpeechCase{"MarkAtTheEndDropsTheRest", "12 #3", "12 "},
        SpeechCase{"AverageIsRead", "Average= 7.50", "average= 7.50"}),
    [](const ::testing::TestParamInfo<SpeechCase>& testCase) { return std::string(testCase.param.name); });

// Only a trailing point turns into a space: "5." gives "5 ", "5.25" is kept, and an empty number
// stays empty.
TEST(SpokenNumber, TrailingPointBecomesABlank) {
  EXPECT_EQ(spokenNumber("5."), "5 ");
  EXPECT_EQ(spokenNumber("5.25"), "5.25");
  EXPECT_EQ(spokenNumber(""), "");
}

}  // namespace
}  // namespace zentivo::core
