/*
 * Checks weather indices, temperature conversion and shape formulas against fixed values. Wind
 * chill runs through a parameterized suite of chart readings, beside checks of heat index readings
 * and the choice lists the dialogs offer. Temperature is checked in both directions with its
 * display formats, along with the 100-row table. Each shape's results run through a parameterized
 * suite of inputs and expected values.
 */
#include <gtest/gtest.h>

#include "tools/shapes.h"
#include "tools/temperature.h"
#include "tools/weather_indices.h"

namespace zentivo::tools {
namespace {

// One chart reading: temperature, wind speed and the whole-number wind chill expected.
struct WindChillCase {
  int temperature;
  int speed;
  int expected;
};

class WindChill : public testing::TestWithParam<WindChillCase> {};

TEST_P(WindChill, MatchesTheWeatherServiceChart) {
  EXPECT_EQ(windChill(GetParam().temperature, GetParam().speed), GetParam().expected);
}

// Values of the National Weather Service chart.
INSTANTIATE_TEST_SUITE_P(Chart, WindChill,
                         testing::Values(WindChillCase{-35, 60, -84}, WindChillCase{40, 5, 36},
                                         WindChillCase{0, 15, -19}, WindChillCase{20, 30, 1},
                                         WindChillCase{-45, 5, -63}),
                         [](const auto& item) {
                           // Test names may hold only letters, digits and underscores, so 100 is
                           // added to keep temperatures above -100 free of a minus sign: -45 at
                           // speed 5 becomes T55V5.
                           return "T" + std::to_string(item.param.temperature + 100) + "V" +
                                  std::to_string(item.param.speed);
                         });

TEST(WindChillChoices, RunInFivesOverTheDialogsRanges) {
  const auto temperatures = windChillTemperatures();
  // 40 down to -45 in fives is (40 + 45) / 5 + 1 = 18 values.
  ASSERT_EQ(temperatures.size(), 18U);
  EXPECT_EQ(temperatures.front(), 40);
  EXPECT_EQ(temperatures.back(), -45);
  EXPECT_EQ(windSpeeds().size(), 12U);
  EXPECT_EQ(windSpeeds().back(), 60);
  EXPECT_EQ(heatIndexTemperatures().size(), 7U);
  EXPECT_EQ(heatIndexHumidities().size(), 11U);
}

TEST(HeatIndex, ReadsTheTable) {
  EXPECT_EQ(heatIndex(100, 100), 184);
  EXPECT_EQ(heatIndex(70, 0), 64);
  EXPECT_EQ(heatIndex(90, 50), 96);
  EXPECT_EQ(heatIndex(85, 90), 102);
}

TEST(Temperature, ConvertsBothWaysWithTheDialogsFormats) {
  // Fahrenheit to Celsius keeps one decimal, even as 100.0. Celsius to Fahrenheit rounds to a
  // whole number, so 37 degrees C, which is 98.6 F, shows 99.
  EXPECT_EQ(convertTemperature(0, TemperatureScale::Fahrenheit).value, "-17.8");
  EXPECT_EQ(convertTemperature(0, TemperatureScale::Fahrenheit).label, "Degrees Celsius :");
  EXPECT_EQ(convertTemperature(212, TemperatureScale::Fahrenheit).value, "100.0");
  EXPECT_EQ(convertTemperature(37, TemperatureScale::Celsius).value, "99");
  EXPECT_EQ(convertTemperature(-40, TemperatureScale::Celsius).label, "Degrees Fahrenheit :");
  EXPECT_EQ(convertTemperature(-40, TemperatureScale::Celsius).value, "-40");
}

TEST(Temperature, TableHasOneHundredRowsOfThreePairs) {
  const auto table = temperatureTable();
  ASSERT_EQ(table.size(), 100U);
  EXPECT_EQ(table.front().cells[0], "-50");
  // -45.6 is (-50 - 32) x 5/9 = -45.56, and 120.6 below is (249 - 32) x 5/9 = 120.56, each to one
  // decimal.
  EXPECT_EQ(table.front().cells[1], "-45.6");
  EXPECT_EQ(table.front().cells[4], "-48");
  EXPECT_EQ(table.back().cells[4], "249");
  EXPECT_EQ(table.back().cells[5], "120.6");
}

TEST(Shapes, SphereOfRadiusOne) {
  const auto results = computeShape(*findShape("sphere"), {1});
  ASSERT_EQ(results.size(), 2U);
  EXPECT_DOUBLE_EQ(results[0].value, 4.1888);
  EXPECT_EQ(results[0].label, "Volume (V) :");
  EXPECT_DOUBLE_EQ(results[1].value, 12.5664);
}

struct ShapeCase {
  std::string id;
  std::vector<double> inputs;
  std::vector<double> expected;
};

class ShapeFormulas : public testing::TestWithParam<ShapeCase> {};

// Results are compared exactly, so the expectations must use the same rounded figures the formulas
// produce.
TEST_P(ShapeFormulas, UseTheRoundedConstantsAndAbsoluteInputs) {
  const auto results = computeShape(*findShape(GetParam().id), GetParam().inputs);
  ASSERT_EQ(results.size(), GetParam().expected.size());
  for (std::size_t k = 0; k < results.size(); ++k) EXPECT_DOUBLE_EQ(results[k].value, GetParam().expected[k]) << k;
}

// Expectations take pi as 3.1416 and inputs by absolute value: a cone with r = 3 and h = 4 gives
// 1/3 x 3.1416 x 9 x 4 = 37.6992 and, with slant 5, 3.1416 x 3 x 5 = 47.124; a 3 by -4 rectangle
// gives 12.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeFormulas,
    testing::Values(ShapeCase{"rectangle", {3, -4}, {12}}, ShapeCase{"triangle", {3, 4}, {6}},
                    ShapeCase{"pythagorean", {3, 4}, {5}}, ShapeCase{"trapezoid", {2, 4, 3}, {9}},
                    ShapeCase{"circle", {2}, {12.5664, 12.5664}}, ShapeCase{"cone", {3, 4}, {37.6992, 47.124}},
                    ShapeCase{"cylinder", {1, 2}, {6.2832, 12.5664}}, ShapeCase{"sphere", {-2}, {33.5104, 50.2656}}),
    [](const auto& item) { return item.param.id; });

TEST(Shapes, EveryShapeShowsOnlyTheBoxesItUses) {
  // Eight shapes, each listing only the input labels it uses, so the trapezoid has three and the
  // circle only its radius.
  ASSERT_EQ(shapes().size(), 8U);
  EXPECT_EQ(findShape("trapezoid")->inputLabels.size(), 3U);
  EXPECT_EQ(findShape("circle")->inputLabels, std::vector<std::string>{"Radius (r) :"});
  EXPECT_EQ(findShape("cylinder")->resultLabels.back(), "Lateral surface area (A):");
}

}  // namespace
}  // namespace zentivo::tools
