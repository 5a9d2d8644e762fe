#include "register/tape_line.h"

#include <gtest/gtest.h>

namespace tolvarin {
namespace {

TEST(RegisterTapeLineTest, HeadlessColumnsAreSeventeenFourAndFiveCharacters) {
  EXPECT_EQ(composeTapeLine({"1    ", "1.00", "1", "TX."}, fixedTextWidth),
            "1    " + std::string(13, ' ') + "1.00" + "   1" + "  TX.");
  EXPECT_EQ(composeTapeLine({"", "", "", ""}, fixedTextWidth), std::string(17 + 4 + 5, ' '));
}

TEST(RegisterTapeLineTest, PaddingUsesTheSuppliedWidthRoundingTheGapUp) {
  // Digits 13 pixels wide, everything else 6, as a proportional font would measure.
  const TextWidth proportional = [](std::string_view text) {
    int width = 0;
    for (char c : text) width += c >= '0' && c <= '9' ? 13 : 6;
    return width;
  };
  // "1.00": 45 pixels; (68 - 45 + 3) / 4 = 6 spaces.
  EXPECT_EQ(rightAlign("1.00", kAmountColumnWidth, proportional), "      1.00");
  // A text as wide as the column or wider gets no padding.
  EXPECT_EQ(rightAlign("123456", kAmountColumnWidth, proportional), "123456");
  // "12345": 65 pixels; the 3-pixel gap still takes one space.
  EXPECT_EQ(rightAlign("12345", kAmountColumnWidth, proportional), " 12345");
}

TEST(RegisterTapeLineTest, Labels) {
  EXPECT_EQ(departmentLabel(8), "8    ");
  EXPECT_EQ(pluLabel(7), "07");
  EXPECT_EQ(pluLabel(99), "99");
}

}  // namespace
}  // namespace tolvarin
