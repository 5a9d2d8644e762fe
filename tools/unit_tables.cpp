/*
 * Defines the five unit tables (length, area, weight, volume and liquid capacity) from exact sizes
 * in SI units. Each row is given by its own size and the names of its metric and imperial column
 * units. columnSize looks a column unit up, and the stored factor is the row size over the column
 * size. The tables are built once into a static vector that unitTables returns and findUnitTable
 * searches, so references and pointers into it stay valid for the program's lifetime.
 */
#include "tools/unit_tables.h"

#include <map>

namespace zentivo::tools {
namespace {

// The size of each column unit in its SI unit (m, m², kg, m³), by the
// definitions: the inch is 0.0254 m, the pound 0.45359237 kg, the US gallon 231
// cubic inches, the UK gallon 4.54609 L. Every factor is a row's size over a
// column's, so the metric and imperial boxes name the same quantity.
constexpr double kInch = 0.0254;
// Each derived constant follows from the ones above, so the whole chain rests on the inch and the
// pound: the foot is 0.3048 m and the mile 1609.344 m.
constexpr double kFoot = 12 * kInch;
constexpr double kYard = 3 * kFoot;
constexpr double kMile = 5280 * kFoot;
constexpr double kPound = 0.45359237;
constexpr double kOunce = kPound / 16;
constexpr double kGrain = kPound / 7000;
// 231 cubic inches is about 0.003785 m³; the fluid ounce and the pint are 1/128 and 1/8 of it.
constexpr double kUsGallon = 231 * kInch * kInch * kInch;
constexpr double kUsFluidOunce = kUsGallon / 128;
constexpr double kUsPint = kUsGallon / 8;
// The UK gallon is 4.54609 L, written here in m³ so that every volume shares the cubic meter as
// its base.
constexpr double kUkGallon = 0.00454609;
constexpr double kUkPint = kUkGallon / 8;
// An acre is 43560 square feet, about 4046.86 m².
constexpr double kAcre = 43560 * kFoot * kFoot;

double columnSize(const std::string& unit) {
  // Keys are the exact column-unit texts used in the tables, including aliases such as "in" and
  // "inch" and squared and cubed units written with superscript characters. Each value is that
  // unit's size in the SI base of its kind.
  static const std::map<std::string, double> sizes{
      {"m", 1},
      {"cm", 0.01},
      {"mm", 0.001},
      {"km", 1000},
      {"inch", kInch},
      {"in", kInch},
      {"ft", kFoot},
      {"mi", kMile},
      {"statute mi", kMile},
      {"m\u00b2", 1},
      {"cm\u00b2", 1e-4},
      {"mm\u00b2", 1e-6},
      {"km\u00b2", 1e6},
      {"in\u00b2", kInch * kInch},
      {"ft\u00b2", kFoot * kFoot},
      {"mi\u00b2", kMile * kMile},
      {"A", kAcre},
      {"g", 0.001},
      {"kg", 1},
      {"mt", 1000},
      {"gr", kGrain},
      {"oz(avdp)", kOunce},
      {"lb(avdp)", kPound},
      {"m\u00b3", 1},
      {"cm\u00b3", 1e-6},
      {"mm\u00b3", 1e-9},
      {"in\u00b3", kInch * kInch * kInch},
      {"ft\u00b3", kFoot * kFoot * kFoot},
      {"yd\u00b3", kYard * kYard * kYard},
      {"L", 0.001},
      {"ml", 1e-6},
      {"gal", kUsGallon},
      {"qt", kUsGallon / 4},
      {"pt", kUsPint},
      {"pt(US)", kUsPint},
      {"pt(UK)", kUkPint},
      {"oz", kUsFluidOunce},
      {"tbs", kUsFluidOunce / 2},
  };
  // .at throws for a unit name not in the map, so a misspelled column unit fails when the tables
  // are first built.
  return sizes.at(unit);
}

// A column of a row whose size in SI units is `size`.
UnitFactor in(double size, const std::string& unit) { return UnitFactor{size / columnSize(unit), unit}; }

// This overload stores the given optional factors as they are; the overload below derives them
// from a size.
UnitRow row(std::string name, std::string abbreviation, std::optional<UnitFactor> metric,
            std::optional<UnitFactor> imperial) {
  return {std::move(name), std::move(abbreviation), std::move(metric), std::move(imperial)};
}

// A row given by its size: both columns follow from it.
UnitRow row(std::string name, std::string abbreviation, double size, const char* metric, const char* imperial) {
  // A null column name (kBase) leaves that column empty; otherwise in() divides the sizes. For
  // example, the Foot row gives 0.3048 m and 0.3048 / 0.0254 = 12 in.
  return row(std::move(name), std::move(abbreviation), metric ? std::optional(in(size, metric)) : std::nullopt,
             imperial ? std::optional(in(size, imperial)) : std::nullopt);
}

// Passed where a row is itself the unit of a column. canConvertFrom then refuses that column as a
// starting box, and unitBoxUnit shows the row's own unit there.
constexpr const char* kBase = nullptr;

UnitTable lengthTable() {
  // Every row here is sized in meters. The Inch and Meter rows use kBase for the column whose unit
  // they are, so their factor in that column is treated as 1.
  return {"length", "Convert Length", "Convert units of Length", "SI/metric", "Imperial", "%30.8f", "%30.8f",
          {
              row("Angstrom", "\u00c5", 1e-10, "m", "inch"),
              row("Cable", "cb", 720 * kFoot, "m", "ft"),
              row("Centimeter", "cm", 0.01, "m", "inch"),
              row("Chain (Gunter's/surveyor's)", "chG", 66 * kFoot, "m", "ft"),
              row("Chain (Ramden's/engineer's)", "chR", 100 * kFoot, "m", "ft"),
              row("Decimeter", "dm", 0.1, "m", "inch"),
              row("Dekameter", "dam", 10, "m", "ft"),
              row("Fathom", "fm", 6 * kFoot, "m", "ft"),
              row("Foot", "ft", kFoot, "m", "in"),
              row("Furlong", "fur", kMile / 8, "m", "statute mi"),
              row("Hand (horse's height)", "", 4 * kInch, "cm", "in"),
              row("Inch", "in", kInch, "cm", kBase),
              row("Kilometer", "km", 1000, "m", "mi"),
              row("League", "", 3 * kMile, "km", "statute mi"),
              row("Link (Gunter's)", "", 0.66 * kFoot, "m", "in"),
              row("Link (Ramden's)", "", kFoot, "m", "in"),
              row("Meter", "m", 1, kBase, "in"),
              row("Micrometer (Micron)", "u", 1e-6, "m", "in"),
              row("Mile (statute/land)", "mi", kMile, "km", "ft"),
              row("Mile (nautical/sea)", "nmi", 1852, "km", "ft"),
              row("Millimeter", "mm", 0.001, "m", "in"),
              row("Mil", "mil", kInch / 1000, "mm", "in"),
              row("Point (type size)", "", 0.013837 * kInch, "mm", "in"),
              row("Pica (type size)", "", kInch / 6, "mm", "in"),
              row("Rod", "rd", 16.5 * kFoot, "m", "ft"),
              row("Yard", "yd", kYard, "m", "ft"),
          }};
}

UnitTable areaTable() {
  // Area sizes are in m². The Hectare and Square mile rows take acres ("A") as their imperial
  // column, looked up as 43560 square feet.
  return {"area", "Convert Units of Area", "Convert units of Area", "SI/metric", "Imperial", "%30f", "%30.5f",
          {
              row("Acre", "A", kAcre, "m\u00b2", "ft\u00b2"),
              row("Are", "a", 100, "m\u00b2", "ft\u00b2"),
              row("Hectare", "ha", 10000, "m\u00b2", "A"),
              row("Square centimeter", "cm\u00b2", 1e-4, "mm\u00b2", "in\u00b2"),
              row("Square foot", "ft\u00b2", kFoot * kFoot, "m\u00b2", "in\u00b2"),
              row("Square inch", "in\u00b2", kInch * kInch, "cm\u00b2", kBase),
              row("Square kilometer", "km\u00b2", 1e6, "m\u00b2", "mi\u00b2"),
              row("Square meter", "m\u00b2", 1, "cm\u00b2", "ft\u00b2"),
              row("Square mile", "mi\u00b2", kMile * kMile, "km\u00b2", "A"),
              row("Square millimeter", "mm\u00b2", 1e-6, kBase, "in\u00b2"),
              row("Square rod", "rd\u00b2", 16.5 * kFoot * 16.5 * kFoot, "m\u00b2", "ft\u00b2"),
              row("Square yard", "yd\u00b2", kYard * kYard, "m\u00b2", "ft\u00b2"),
          }};
}

UnitTable weightTable() {
  // Weight sizes are in kilograms. The "mt" column is 1000 kg, and the troy ounce is 480 grains,
  // about 0.0311 kg.
  return {"weight", "Convert Weight", "Convert units of Weight", "SI/metric", "Imperial", "%30.5f", "%30.5f",
          {
              row("Dram (avdp)", "dr avdp", kOunce / 16, "g", "oz(avdp)"),
              row("Grain", "gr", kGrain, "g", "oz(avdp)"),
              row("Gram", "g", 0.001, "kg", "oz(avdp)"),
              row("Kilogram", "kg", 1, "g", "lb(avdp)"),
              row("Milligram", "mg", 1e-6, "gr", "oz(avdp)"),
              row("Ounce (avdp)", "oz", kOunce, "kg", "lb(avdp)"),
              row("Ounce (troy)", "oz tr", 480 * kGrain, "kg", "oz(avdp)"),
              row("Pennyweight", "dwt", 24 * kGrain, "g", "oz(avdp)"),
              row("Pound (acdp)", "lb", kPound, "kg", "oz(avdp)"),
              row("Stone", "st", 14 * kPound, "kg", "lb(avdp)"),
              row("Ton (long or British)", "lt", 2240 * kPound, "mt", "lb(avdp)"),
              row("Ton (metric)", "mt", 1000, "kg", "lb(avdp)"),
              row("Ton (short)", "sht", 2000 * kPound, "kg", "lb(avdp)"),
          }};
}

UnitTable volumeTable() {
  // Volume sizes are in m³; the Cubic inch row has no imperial factor because it is that column's
  // base.
  return {"volume", "Convert Cubic Units of Volume", "Convert cubic units of Volume", "SI/metric", "Imperial",
          "%30.5f", "%30.5f",
          {
              row("Cubic centimeter", "cm\u00b3", 1e-6, "mm\u00b3", "in\u00b3"),
              row("Cubic foot", "ft\u00b3", kFoot * kFoot * kFoot, "m\u00b3", "in\u00b3"),
              row("Cubic inch", "in\u00b3", kInch * kInch * kInch, "cm\u00b3", kBase),
              row("Stere (cubic meter)", "ST", 1, "m\u00b3", "yd\u00b3"),
              row("Cubic yard", "yd\u00b3", kYard * kYard * kYard, "m\u00b3", "ft\u00b3"),
          }};
}

// "gal", "qt", "pt" and "oz" of the imperial column are US measures.
UnitTable liquidTable() {
  // The UK fluid ounce is 1/160 of the UK gallon and the gill a quarter of the UK pint. The two
  // pint rows convert to each other through their "pt(US)" and "pt(UK)" columns.
  return {"liquid", "Convert Units Liquid Capacity", "Convert units Liquid Capacity", "SI/metric", "Imperial",
          "%30f", "%30.5f",
          {
              row("Barrel (US)", "bbl", 31.5 * kUsGallon, "m\u00b3", "gal"),
              row("Dram (US)", "dr", kUsFluidOunce / 8, "ml", "oz"),
              row("Gill (1/4UK pint)", "gi", kUkPint / 4, "L", "oz"),
              row("Gallon (UK)", "gal", kUkGallon, "m\u00b3", "gal"),
              row("Gallon (US)", "gal", kUsGallon, "L", "qt"),
              row("Liter", "L", 0.001, "m\u00b3", "qt"),
              row("Ounce, fluid (UK)", "oz", kUkGallon / 160, "L", "oz"),
              row("Ounce, fluid (US)", "oz", kUsFluidOunce, "L", "tbs"),
              row("Pint (UK)", "pt", kUkPint, "pt(US)", "oz"),
              row("Pint (US)", "pt", kUsPint, "pt(UK)", "oz"),
              row("Quart", "Quart", kUsGallon / 4, "L", "pt"),
          }};
}

}  // namespace

const std::vector<UnitTable>& unitTables() {
  // The vector is built on the first call and never changes, so the table references captured by
  // unitCalculator stay valid.
  static const std::vector<UnitTable> tables{lengthTable(), areaTable(), weightTable(), volumeTable(), liquidTable()};
  return tables;
}

// Compares ids one by one and returns the first match, or nullptr when no table has that id.
const UnitTable* findUnitTable(std::string_view id) {
  for (const auto& table : unitTables()) {
    if (table.id == id) return &table;
  }
  return nullptr;
}

}  // namespace zentivo::tools
