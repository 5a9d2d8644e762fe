/*
 * Checks the unit tables and the conversion helpers built on them. These cover table sizes and row
 * order, and conversion into three boxes from the unit, metric or imperial box, with six-decimal
 * rounding and the sign dropped. They also cover which columns can be converted from, factor
 * texts, and each table's report format. Two cross-checks hold rows to their units' definitions:
 * columnUnitSizes maps each column's unit text to its size in SI units, so the metric and imperial
 * results of one conversion, and selected rows' factors, can be compared in SI.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tools/unit_conversion.h"
#include "tools/unit_tables.h"

namespace zentivo::tools {
namespace {

// Searches by exact name; a missing row throws out_of_range, failing the calling test.
const UnitRow& rowNamed(std::string_view table, std::string_view name) {
  for (const auto& row : findUnitTable(table)->rows) {
    if (row.name == name) return row;
  }
  throw std::out_of_range(std::string(name));
}

TEST(UnitTables, HoldEveryRowInTheirOrder) {
  // Five tables; row counts plus the first and last names pin both contents and order, so adding,
  // removing or reordering a row changes these numbers.
  ASSERT_EQ(unitTables().size(), 5U);
  EXPECT_EQ(findUnitTable("length")->rows.size(), 26U);
  EXPECT_EQ(findUnitTable("area")->rows.size(), 12U);
  EXPECT_EQ(findUnitTable("weight")->rows.size(), 13U);
  EXPECT_EQ(findUnitTable("volume")->rows.size(), 5U);
  EXPECT_EQ(findUnitTable("liquid")->rows.size(), 11U);
  EXPECT_EQ(findUnitTable("length")->rows.front().name, "Angstrom");
  EXPECT_EQ(findUnitTable("liquid")->rows.back().name, "Quart");
  // An unknown table id gives nullptr rather than throwing.
  EXPECT_EQ(findUnitTable("nothing"), nullptr);
}

TEST(UnitConversion, OneInchIsTwoPointFiveFourCentimeters) {
  // Converting from the unit box fills the other two boxes: 1 inch gives 2.54 in the metric box,
  // whose unit text is cm.
  const auto boxes = convertUnits(rowNamed("length", "Inch"), UnitBox::Unit, 1);
  ASSERT_TRUE(boxes);
  EXPECT_DOUBLE_EQ(boxes->metric, 2.54);
  EXPECT_EQ(unitBoxUnit(rowNamed("length", "Inch"), UnitBox::Metric), "cm");
}

TEST(UnitConversion, ANauticalMileIsExactly1852Meters) {
  const auto& nautical = rowNamed("length", "Mile (nautical/sea)");
  const auto one = convertUnits(nautical, UnitBox::Unit, 1);
  ASSERT_TRUE(one);
  EXPECT_DOUBLE_EQ(one->imperial, 6076.115486);  // 1852 / 0.3048 to six decimals
  EXPECT_DOUBLE_EQ(one->metric, 1.852);
  // 3 nautical miles give 5.556 km and 18228.346457 ft, which is 5556 / 0.3048 rounded to six
  // decimals and one millionth below 3 x 6076.115486, so the expectation is not simply three times
  // the shown factor.
  const auto three = convertUnits(nautical, UnitBox::Unit, 3);
  ASSERT_TRUE(three);
  EXPECT_DOUBLE_EQ(three->metric, 5.556);
  EXPECT_DOUBLE_EQ(three->imperial, 18228.346457);
}

TEST(UnitConversion, NegativeValuesAreTakenAsPositive) {
  // -2 feet is treated as 2, giving 0.6096 m and 24 in the imperial box.
  const auto boxes = convertUnits(rowNamed("length", "Foot"), UnitBox::Unit, -2);
  ASSERT_TRUE(boxes);
  EXPECT_DOUBLE_EQ(boxes->unit, 2);
  EXPECT_DOUBLE_EQ(boxes->metric, 0.6096);
  EXPECT_DOUBLE_EQ(boxes->imperial, 24);
}

TEST(UnitConversion, FromTheMetricAndImperialBoxes) {
  const auto& yard = rowNamed("length", "Yard");
  // Converting from a computed box also rewrites the unit box: 9.144 m is 10 yards and 30 in the
  // imperial box.
  const auto fromMetric = convertUnits(yard, UnitBox::Metric, 9.144);
  ASSERT_TRUE(fromMetric);
  EXPECT_DOUBLE_EQ(fromMetric->unit, 10);
  EXPECT_DOUBLE_EQ(fromMetric->imperial, 30);
  // -6 in the imperial box becomes 6, and the imperial box itself shows the positive value, giving
  // 2 yards and 1.8288 m.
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
  // Rounding to six decimals applies to the unit box too when converting from another box.
  const auto mile = convertUnits(rowNamed("length", "Mile (statute/land)"), UnitBox::Imperial, 1);
  ASSERT_TRUE(mile);
  EXPECT_DOUBLE_EQ(mile->unit, 0.000189);  // 1/5280 = 0.000189393...
}

TEST(UnitConversion, TheBaseColumnHasNoFactorAndNoConversion) {
  const auto& inch = rowNamed("length", "Inch");
  // Inch's imperial column is its own unit: it cannot be a source, convertUnits returns empty for
  // it, and its factor text is a dash.
  EXPECT_FALSE(canConvertFrom(inch, UnitBox::Imperial));
  EXPECT_FALSE(convertUnits(inch, UnitBox::Imperial, 1));
  EXPECT_TRUE(canConvertFrom(inch, UnitBox::Metric));
  EXPECT_EQ(factorText(inch.imperial), "-");
  // Meter and Square millimeter have no metric column to convert from.
  EXPECT_FALSE(canConvertFrom(rowNamed("length", "Meter"), UnitBox::Metric));
  EXPECT_FALSE(canConvertFrom(rowNamed("area", "Square millimeter"), UnitBox::Metric));
}

TEST(UnitConversion, FactorTextsShowEveryDigitAndNoTrailingZeros) {
  // Factors print every digit with trailing zeros removed, as 0.0000000001 rather than in exponent
  // form, followed by the column's unit.
  EXPECT_EQ(factorText(rowNamed("length", "Angstrom").metric), "0.0000000001 m");
  EXPECT_EQ(factorText(rowNamed("length", "Angstrom").imperial), "0.000000003937007874 inch");
  EXPECT_EQ(factorText(rowNamed("length", "Mile (nautical/sea)").imperial), "6076.115486 ft");
  EXPECT_EQ(factorText(rowNamed("length", "Mile (nautical/sea)").metric), "1.852 km");
  EXPECT_EQ(factorText(rowNamed("area", "Acre").metric), "4046.856422 m\u00b2");
}

TEST(UnitConversion, ReportHasOneLinePerBoxInTheTableFormats) {
  const auto& length = *findUnitTable("length");
  const auto& inch = rowNamed("length", "Inch");
  // One line per box: the row name, then SI/metric, then Imperial, with numbers right-aligned and
  // each line ended by the given break; length uses eight decimals in every box.
  EXPECT_EQ(unitReport(length, inch, *convertUnits(inch, UnitBox::Unit, 1), "\n"),
            "Inch :                    1.00000000 in\n"
            "SI/metric :                    2.54000000 cm\n"
            "Imperial :                    1.00000000 in\n");
  const auto& area = *findUnitTable("area");
  const auto& acre = rowNamed("area", "Acre");
  // Area uses six decimals for the unit box and five for the computed boxes, and here ends lines
  // with \r\n.
  EXPECT_EQ(unitReport(area, acre, *convertUnits(acre, UnitBox::Unit, 2), "\r\n"),
            "Acre :                      2.000000 A\r\n"
            "SI/metric :                    8093.71285 m\u00b2\r\n"
            "Imperial :                   87120.00000 ft\u00b2\r\n");
}

// The columns' units in SI units (m, m², kg, m³) by their definitions; "gal",
// "qt", "pt" and "oz" of the liquid table are US measures.
const std::map<std::string, double>& columnUnitSizes() {
  // Keyed by a column's exact unit text, superscripts included; at() throws for a spelling not
  // listed, so a new column unit must be added here. The static map is built once.
  static const std::map<std::string, double> sizes{
      {"m", 1}, {"cm", 0.01}, {"mm", 0.001}, {"km", 1000}, {"inch", 0.0254}, {"in", 0.0254}, {"ft", 0.3048},
      {"mi", 1609.344}, {"statute mi", 1609.344},
      {"m\u00b2", 1}, {"cm\u00b2", 1e-4}, {"mm\u00b2", 1e-6}, {"km\u00b2", 1e6}, {"in\u00b2", 0.00064516},
      {"ft\u00b2", 0.09290304}, {"mi\u00b2", 2589988.110336}, {"A", 4046.8564224},
      {"g", 0.001}, {"kg", 1}, {"mt", 1000}, {"gr", 0.00006479891}, {"oz(avdp)", 0.028349523125},
      {"lb(avdp)", 0.45359237},
      {"m\u00b3", 1}, {"cm\u00b3", 1e-6}, {"mm\u00b3", 1e-9}, {"in\u00b3", 0.000016387064},
      {"ft\u00b3", 0.028316846592}, {"yd\u00b3", 0.764554857984},
      {"L", 0.001}, {"ml", 1e-6}, {"gal", 0.003785411784}, {"qt", 0.000946352946}, {"pt", 0.000473176473},
      {"pt(US)", 0.000473176473}, {"pt(UK)", 0.00056826125}, {"oz", 0.0000295735295625},
      {"tbs", 0.00001478676478125},
  };
  return sizes;
}

// Both computed boxes name one quantity: the metric result and the imperial
// result, each shown to six decimals, agree within what those digits can hold
// (3 nautical miles once showed 5.55 km beside 18228.34647 ft, which is 5.556 km).
TEST(UnitConversion, EveryRowsMetricAndImperialResultsAgreeToTheDigitsShown) {
  const auto& sizes = columnUnitSizes();
  for (const auto& table : unitTables()) {
    for (const auto& row : table.rows) {
      // Rows missing either computed column have nothing to compare and are skipped.
      if (!row.metric || !row.imperial) continue;
      const double metricSize = sizes.at(row.metric->unit);
      const double imperialSize = sizes.at(row.imperial->unit);
      // Several amounts, since an error in a factor grows with the amount while the allowance does
      // not.
      for (const double amount : {1.0, 3.0, 250.0}) {
        const auto boxes = convertUnits(row, UnitBox::Unit, amount);
        ASSERT_TRUE(boxes);
        // Half a unit of the sixth decimal of each box, in SI units.
        const double allowed = 0.5e-6 * (metricSize + imperialSize) * 1.000001;
        // Both boxes are scaled to SI first, so columns in different units can be matched.
        EXPECT_NEAR(boxes->metric * metricSize, boxes->imperial * imperialSize, allowed)
            << table.id << ": " << amount << " " << row.name << " = " << boxes->metric << " " << row.metric->unit
            << " = " << boxes->imperial << " " << row.imperial->unit;
      }
    }
  }
}

// A row's factors follow the definitions of the units it joins.
TEST(UnitConversion, RowsFollowTheirUnitsDefinitions) {
  // One row with the SI size its unit is defined to have.
  struct Case {
    const char* table;
    const char* row;
    double size;  // in SI units
  };
  const auto& sizes = columnUnitSizes();
  for (const auto& [table, name, size] :
       {Case{"length", "Mile (nautical/sea)", 1852}, Case{"length", "Mile (statute/land)", 1609.344},
        Case{"length", "Kilometer", 1000}, Case{"length", "Inch", 0.0254}, Case{"length", "Fathom", 1.8288},
        Case{"area", "Hectare", 10000}, Case{"weight", "Kilogram", 1}, Case{"weight", "Pound (acdp)", 0.45359237},
        Case{"volume", "Stere (cubic meter)", 1}, Case{"liquid", "Liter", 0.001},
        Case{"liquid", "Gallon (UK)", 0.00454609}}) {
    const auto& unitRow = rowNamed(table, name);
    // A column may be absent, so each is checked only when present.
    for (const auto* factor : {&unitRow.metric, &unitRow.imperial}) {
      if (!*factor) continue;
      // Factor times its column's SI size must give the row's SI size to a relative 1e-12; for
      // Inch, 2.54 cm x 0.01 = 0.0254 m.
      EXPECT_NEAR((*factor)->factor * sizes.at((*factor)->unit), size, size * 1e-12) << name << " in " << (*factor)->unit;
    }
  }
}

}  // namespace
}  // namespace zentivo::tools
