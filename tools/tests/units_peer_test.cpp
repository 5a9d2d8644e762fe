// Every row of every unit table against GNU units: one value converted to the
// row's metric and imperial units must agree within 0.5 %, except for the
// listed factors the table rounds on purpose.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "tools/unit_conversion.h"
#include "tools/unit_tables.h"

namespace zentivo::tools {
namespace {

// The rows' own units as GNU units spells them.
const std::map<std::string, std::string> kRowUnits{
    {"Angstrom", "angstrom"}, {"Cable", "120 fathom"}, {"Centimeter", "cm"},
    {"Chain (Gunter's/surveyor's)", "chain"}, {"Chain (Ramden's/engineer's)", "engineerschain"},
    {"Decimeter", "dm"}, {"Dekameter", "dam"}, {"Fathom", "fathom"}, {"Foot", "ft"}, {"Furlong", "furlong"},
    {"Hand (horse's height)", "hand"}, {"Inch", "inch"}, {"Kilometer", "km"}, {"League", "league"},
    {"Link (Gunter's)", "link"}, {"Link (Ramden's)", "engineerslink"}, {"Meter", "m"},
    {"Micrometer (Micron)", "micron"}, {"Mile (statute/land)", "mile"}, {"Mile (nautical/sea)", "nauticalmile"},
    {"Millimeter", "mm"}, {"Mil", "mil"}, {"Point (type size)", "printerspoint"},
    {"Pica (type size)", "computerpica"}, {"Rod", "rod"}, {"Yard", "yard"},
    {"Acre", "acre"}, {"Are", "are"}, {"Hectare", "hectare"}, {"Square centimeter", "cm^2"},
    {"Square foot", "ft^2"}, {"Square inch", "inch^2"}, {"Square kilometer", "km^2"}, {"Square meter", "m^2"},
    {"Square mile", "mile^2"}, {"Square millimeter", "mm^2"}, {"Square rod", "rod^2"}, {"Square yard", "yard^2"},
    {"Dram (avdp)", "dram"}, {"Grain", "grain"}, {"Gram", "g"}, {"Kilogram", "kg"}, {"Milligram", "mg"},
    {"Ounce (avdp)", "oz"}, {"Ounce (troy)", "troyounce"}, {"Pennyweight", "pennyweight"}, {"Pound (acdp)", "lb"},
    {"Stone", "stone"}, {"Ton (long or British)", "longton"}, {"Ton (metric)", "tonne"}, {"Ton (short)", "shortton"},
    {"Cubic centimeter", "cm^3"}, {"Cubic foot", "ft^3"}, {"Cubic inch", "inch^3"},
    {"Stere (cubic meter)", "stere"}, {"Cubic yard", "yard^3"},
    {"Barrel (US)", "liquidbarrel"}, {"Dram (US)", "fldr"}, {"Gill (1/4UK pint)", "brgill"},
    {"Gallon (UK)", "brgallon"}, {"Gallon (US)", "gallon"}, {"Liter", "liter"}, {"Ounce, fluid (UK)", "brfloz"},
    {"Ounce, fluid (US)", "floz"}, {"Pint (UK)", "brpint"}, {"Pint (US)", "pint"}, {"Quart", "quart"},
};

// The columns' units; "gal", "oz", "pt" and "qt" of the liquid table are US measures.
const std::map<std::string, std::string> kColumnUnits{
    {"m", "m"}, {"cm", "cm"}, {"mm", "mm"}, {"km", "km"}, {"inch", "inch"}, {"in", "inch"}, {"ft", "ft"},
    {"mi", "mile"}, {"statute mi", "mile"}, {"m\u00b2", "m^2"}, {"mm\u00b2", "mm^2"}, {"cm\u00b2", "cm^2"},
    {"km\u00b2", "km^2"}, {"ft\u00b2", "ft^2"}, {"in\u00b2", "inch^2"}, {"mi\u00b2", "mile^2"}, {"A", "acre"},
    {"g", "g"}, {"kg", "kg"}, {"gr", "grain"}, {"mt", "tonne"}, {"oz(avdp)", "oz"}, {"lb(avdp)", "lb"},
    {"mm\u00b3", "mm^3"}, {"m\u00b3", "m^3"}, {"cm\u00b3", "cm^3"}, {"in\u00b3", "inch^3"}, {"ft\u00b3", "ft^3"},
    {"yd\u00b3", "yard^3"}, {"ml", "ml"}, {"L", "liter"}, {"gal", "gallon"}, {"oz", "floz"}, {"qt", "quart"},
    {"pt", "pint"}, {"tbs", "tbsp"}, {"pt(US)", "pint"}, {"pt(UK)", "brpint"},
};

// Factors the table rounds on purpose, with the largest difference they may show.
// None since every row follows the units' definitions.
const std::map<std::string, double> kDeliberateRounding{};

// GNU units' answer for "1 from" in "to"; NaN when it gives none.
double unitsFactor(const std::string& from, const std::string& to) {
  // Single quotes keep expressions such as 120 fathom or cm^2 as one shell argument each. --terse
  // makes units print only the number, and stderr is discarded, so an unknown unit yields no
  // output.
  const std::string command = "units --terse --compact '1 " + from + "' '" + to + "' 2>/dev/null";
  // pclose as the deleter closes the pipe on every return path.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return std::nan("");
  char buffer[128] = {};
  // No output line, as when units cannot parse an expression, gives NaN.
  if (std::fgets(buffer, sizeof buffer, pipe.get()) == nullptr) return std::nan("");
  char* end = nullptr;
  const double value = std::strtod(buffer, &end);
  // strtod reading nothing also gives NaN, so callers test only for NaN.
  return end == buffer ? std::nan("") : value;
}

// One of the two computed columns, walked in turn for each row.
struct Column {
  UnitBox box;
  const char* name;
};

TEST(UnitsPeer, EveryRowAgreesWithGnuUnits) {
  // A probe conversion first: NaN here means units cannot be run, which stops the test once
  // instead of failing every row.
  ASSERT_FALSE(std::isnan(unitsFactor("inch", "cm"))) << "GNU units is not installed (scripts/setup installs it)";
  for (const auto& table : unitTables()) {
    for (const auto& row : table.rows) {
      // Each row needs a GNU units spelling in kRowUnits, so a new table row fails here until one
      // is added.
      ASSERT_TRUE(kRowUnits.contains(row.name)) << row.name;
      for (const Column column : {Column{UnitBox::Metric, "metric"}, Column{UnitBox::Imperial, "imperial"}}) {
        // Columns that cannot be converted from, such as a row's own unit, have no factor and are
        // skipped.
        if (!canConvertFrom(row, column.box)) continue;
        const std::string unit = unitBoxUnit(row, column.box);
        ASSERT_TRUE(kColumnUnits.contains(unit)) << row.name << ": " << unit;
        // Converting 7 compares the shown box rather than the bare factor, so the six-decimal
        // rounding is part of the check.
        const double value = 7.0;
        const auto boxes = convertUnits(row, UnitBox::Unit, value);
        ASSERT_TRUE(boxes);
        const double ours = column.box == UnitBox::Metric ? boxes->metric : boxes->imperial;
        const double theirs = value * unitsFactor(kRowUnits.at(row.name), kColumnUnits.at(unit));
        ASSERT_FALSE(std::isnan(theirs)) << row.name << " in " << unit;
        // Relative difference; with the default allowance of 0.005 a box may stray 0.5 % from GNU
        // units.
        const double difference = std::fabs(ours - theirs) / theirs;
        // Keys read row name -> column unit, as in Inch -> cm.
        const std::string key = row.name + " -> " + unit;
        const auto rounding = kDeliberateRounding.find(key);
        const double allowed = rounding == kDeliberateRounding.end() ? 0.005 : rounding->second;
        // A factor too small for six decimals shows 0: only its factor can be compared.
        const double checked = ours == 0.0 ? std::fabs(value * (column.box == UnitBox::Metric ? row.metric->factor
                                                                                                 : row.imperial->factor) -
                                                       theirs) / theirs
                                           : difference;
        EXPECT_LE(checked, allowed) << table.id << ": " << key << " gives " << ours << ", GNU units " << theirs;
      }
    }
  }
}

TEST(UnitsPeer, DeliberateRoundingIsStillOutsideTheTolerance) {
  // Each listed exception must still be needed; a mended factor leaves the list.
  for (const auto& [key, allowed] : kDeliberateRounding) {
    // The key splits at the four-character separator " -> " into row name and unit.
    const auto arrow = key.find(" -> ");
    const std::string rowName = key.substr(0, arrow);
    const std::string unit = key.substr(arrow + 4);
    for (const auto& table : unitTables()) {
      for (const auto& row : table.rows) {
        if (row.name != rowName) continue;
        // The unit chooses the column: metric when it equals the metric unit text, otherwise
        // imperial.
        const auto& factor = unitBoxUnit(row, UnitBox::Metric) == unit ? row.metric : row.imperial;
        ASSERT_TRUE(factor);
        const double theirs = unitsFactor(kRowUnits.at(rowName), kColumnUnits.at(unit));
        // Compares the stored factor with GNU units' factor for one unit.
        const double difference = std::fabs(factor->factor - theirs) / theirs;
        // A listed factor must still be more than 0.5 % off and within its own allowance; with
        // kDeliberateRounding empty this loop runs zero times.
        EXPECT_GT(difference, 0.005) << key;
        EXPECT_LE(difference, allowed) << key;
      }
    }
  }
}

}  // namespace
}  // namespace zentivo::tools
