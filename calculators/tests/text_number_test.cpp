/*
 * Input tables pin the field readers: readAmount keeps the leading plain decimal and gives 0 for
 * anything else, readCount keeps the leading whole number capped at INT_MAX, and the strict
 * readers give no value unless the trimmed text is a number throughout.
 */
#include "calculators/text_number.h"

#include <gtest/gtest.h>

namespace zentivo::calculators {
namespace {

TEST(TextNumberTest, AmountsTakeTheLeadingNumberAndOtherwiseZero) {
  const std::pair<const char*, double> cases[] = {
      {"", 0},         {"abc", 0},      {"12.5abc", 12.5}, {"  -3.25", -3.25}, {"1,000", 1},
      {".5", 0.5},     {"1e3", 1000},   {"inf", 0},        {"nan", 0},         {"0x10", 0},
      {"+7", 7},       {"-", 0},        {"41210.74", 41210.74}};
  // Streaming the text into the failure message names the input that failed.
  for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(readAmount(text), expected) << text;
}

TEST(TextNumberTest, CountsAreWholeNumbers) {
  // The last case's eleven nines overflow int, so the count stops at 2147483647.
  const std::pair<const char*, int> cases[] = {{"", 0}, {"7.9", 7}, {"-4", -4}, {"x1", 0}, {" 12 ", 12},
                                               {"99999999999", 2147483647}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(readCount(text), expected) << text;
}

TEST(TextNumberTest, StrictFieldsRefuseAnythingButANumber) {
  EXPECT_EQ(readStrictAmount(" 1000000.00 "), 1000000.0);
  EXPECT_FALSE(readStrictAmount("$1,000,000.00"));
  EXPECT_FALSE(readStrictAmount("12abc"));
  EXPECT_FALSE(readStrictAmount(""));
  EXPECT_EQ(readStrictCount("10"), 10);
  EXPECT_FALSE(readStrictCount("10.5"));
}

}  // namespace
}  // namespace zentivo::calculators
