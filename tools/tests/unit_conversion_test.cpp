#include <gtest/gtest.h>

#include "tools/unit_conversion.h"
#include "tools/unit_tables.h"

namespace zentivo::tools {
namespace {

const UnitRow& rowNamed(std::string_view table, std::string_view name) {
  for (const auto& row : findUnitTable(table)->rows) {
    if (row.name == name) return row;
  }
  throw std::out_of_range(std::string(name));
}

TEST(UnitTables, HoldEveryRowInTheirOrder) {
  ASSERT_EQ(unitTables().size(), 5U);
  EXPECT_EQ(findUnitTable("length")->rows.size(), 26U);
  EXPECT_EQ(findUnitTable("area")->rows.size(), 12U);
  EXPECT_EQ(findUnitTable("weight")->rows.size(), 13U);
  EXPECT_EQ(findUnitTable("volume")->rows.size(), 5U);
  EXPECT_EQ(findUnitTable("liquid")->rows.size(), 11U);
  EXPECT_EQ(findUnitTable("length")->rows.front().name, "Angstrom");
  EXPECT_EQ(findUnitTable("liquid")->rows.back().name, "Quart");
  EXPECT_EQ(findUnitTable("nothing"), nullptr);
}

TEST(UnitConversion, OneInchIsTwoPointFiveFourCentimeters) {
  const auto boxes = convertUnits(rowNamed("length", "Inch"), UnitBox::Unit, 1);
  ASSERT_TRUE(boxes);
  EXPECT_DOUBLE_EQ(boxes->metric, 2.54);
  EXPECT_EQ(unitBoxUnit(rowNamed("length", "Inch"), UnitBox::Metric), "cm");
}

TEST(UnitConversion, OneNauticalMileIsItsFeetFactor) {
  const auto boxes = convertUnits(rowNamed("length", "Mile (nautical/sea)"), UnitBox::Unit, 1);
  ASSERT_TRUE(boxes);
  EXPECT_DOUBLE_EQ(boxes->imperial, 6076.11549);
  EXPECT_DOUBLE_EQ(boxes->metric, 1.85);
}

TEST(UnitConversion, NegativeValuesAreTakenAsPositive) {
  const auto boxes = convertUnits(rowNamed("length", "Foot"), UnitBox::Unit, -2);
  ASSERT_TRUE(boxes);
  EXPECT_DOUBLE_EQ(boxes->unit, 2);
  EXPECT_DOUBLE_EQ(boxes->metric, 0.6096);
  EXPECT_DOUBLE_EQ(boxes->imperial, 24);
}

TEST(UnitConversion, FromTheMetricAndImperialBoxes) {
  const auto& yard = rowNamed("length", "Yard");
  const auto fromMetric = convertUnits(yard, UnitBox::Metric, 9.144);
  ASSERT_TRUE(fromMetric);
  EXPECT_DOUBLE_EQ(fromMetric->unit, 10);
  EXPECT_DOUBLE_EQ(fromMetric->imperial, 30);
  const auto fromImperial = convertUnits(yard, UnitBox::Imperial, -6);
  ASSERT_TRUE(fromImperial);
  EXPECT_DOUBLE_EQ(fromImperial->imperial, 6);
  EXPECT_DOUBLE_EQ(fromImperial->unit, 2);
  EXPECT_DOUBLE_EQ(fromImperial->metric, 1.8288);
}

TEST(UnitConversion, ComputedBoxesAreRoundedToSixDecimals) {
  const auto boxes = convertUnits(rowNamed("length", "Angstrom"), UnitBox::Unit, 1);
  ASSERT_TRUE(boxes);
  EXPECT_DOUBLE_EQ(boxes->metric, 0.0);  // 1e-10 m is below six decimals
  const auto mile = convertUnits(rowNamed("length", "Mile (statute/land)"), UnitBox::Imperial, 1);
  ASSERT_TRUE(mile);
  EXPECT_DOUBLE_EQ(mile->unit, 0.000189);  // 1/5280 = 0.000189393...
}

TEST(UnitConversion, TheBaseColumnHasNoFactorAndNoConversion) {
  const auto& inch = rowNamed("length", "Inch");
  EXPECT_FALSE(canConvertFrom(inch, UnitBox::Imperial));
  EXPECT_FALSE(convertUnits(inch, UnitBox::Imperial, 1));
  EXPECT_TRUE(canConvertFrom(inch, UnitBox::Metric));
  EXPECT_EQ(factorText(inch.imperial), "-");
  EXPECT_FALSE(canConvertFrom(rowNamed("length", "Meter"), UnitBox::Metric));
  EXPECT_FALSE(canConvertFrom(rowNamed("area", "Square millimeter"), UnitBox::Metric));
}

TEST(UnitConversion, FactorTextsShowEveryDigitAndNoTrailingZeros) {
  EXPECT_EQ(factorText(rowNamed("length", "Angstrom").metric), "0.0000000001 m");
  EXPECT_EQ(factorText(rowNamed("length", "Angstrom").imperial), "0.000000004 inch");
  EXPECT_EQ(factorText(rowNamed("length", "Mile (nautical/sea)").imperial), "6076.11549 ft");
  EXPECT_EQ(factorText(rowNamed("area", "Acre").metric), "4047 m\u00b2");
}

TEST(UnitConversion, ReportHasOneLinePerBoxInTheTableFormats) {
  const auto& length = *findUnitTable("length");
  const auto& inch = rowNamed("length", "Inch");
  EXPECT_EQ(unitReport(length, inch, *convertUnits(inch, UnitBox::Unit, 1), "\n"),
            "Inch :                    1.00000000 in\n"
            "SI/metric :                    2.54000000 cm\n"
            "Imperial :                    1.00000000 in\n");
  const auto& area = *findUnitTable("area");
  const auto& acre = rowNamed("area", "Acre");
  EXPECT_EQ(unitReport(area, acre, *convertUnits(acre, UnitBox::Unit, 2), "\r\n"),
            "Acre :                      2.000000 A\r\n"
            "SI/metric :                    8094.00000 m\u00b2\r\n"
            "Imperial :                   87120.00000 ft\u00b2\r\n");
}

}  // namespace
}  // namespace zentivo::tools
