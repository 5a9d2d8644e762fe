/*
 * Tests the window placement text: six comma-separated integers that formatPlacement writes and
 * parsePlacement reads back. parsePlacement must reject any other shape of text, as well as a
 * window with no width or one turned upside down. defaultPlacement is checked against the free
 * height left above the key pad.
 */
#include "register/window_placement.h"

#include <gtest/gtest.h>

namespace tolvarin {
namespace {

TEST(WindowPlacementTest, ReadsBackWhatItWrites) {
  const WindowPlacement placement{10, 20, 410, 620, 1, 0};
  EXPECT_EQ(formatPlacement(placement), "10,20,410,620,1,0");
  EXPECT_EQ(parsePlacement(formatPlacement(placement)), placement);
  EXPECT_EQ(parsePlacement("-300,-20,100,400,3,2"), (WindowPlacement{-300, -20, 100, 400, 3, 2}));
}

struct BadPlacement {
  const char* name;
  const char* text;
};

class BadPlacementTest : public ::testing::TestWithParam<BadPlacement> {};

// Each bad text must parse to no placement at all.
TEST_P(BadPlacementTest, IsNoPlacement) { EXPECT_FALSE(parsePlacement(GetParam().text)); }

// Each case's name becomes its test name, so the output names the text that failed.
INSTANTIATE_TEST_SUITE_P(Texts, BadPlacementTest,
                         ::testing::Values(BadPlacement{"Empty", ""}, BadPlacement{"FiveNumbers", "1,2,300,400,1"},
                                           BadPlacement{"SevenNumbers", "1,2,300,400,1,0,9"},
                                           BadPlacement{"TrailingText", "1,2,300,400,1,0x"},
                                           BadPlacement{"Spaces", "1, 2,300,400,1,0"},
                                           BadPlacement{"Words", "left,top,right,bottom,1,0"},
                                           BadPlacement{"TooLarge", "1,2,99999999999,400,1,0"},
                                           BadPlacement{"NoWidth", "300,2,300,400,1,0"},
                                           BadPlacement{"UpsideDown", "1,400,300,2,1,0"}),
                         [](const ::testing::TestParamInfo<BadPlacement>& test) { return std::string(test.param.name); });

TEST(WindowPlacementTest, FirstPlacementSitsAboveTheKeyPadsPlace) {
  // Key pad 560 x 330 on a 1280 x 1024 work area: free height 694.
  const WindowPlacement placement = defaultPlacement(560, 330, 1280, 1024);
  // The free height of 694 is the work area's 1024 minus the key pad's 330. The window takes two
  // thirds of it, starts a sixth of it down, and is centred across the 1280 width.
  EXPECT_EQ(placement.width(), 510);
  EXPECT_EQ(placement.left, (1280 - 510) / 2);
  EXPECT_EQ(placement.top, 694 / 6);
  EXPECT_EQ(placement.height(), 2 * 694 / 3);
}

}  // namespace
}  // namespace tolvarin
