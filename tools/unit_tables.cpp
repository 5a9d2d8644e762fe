#include "tools/unit_tables.h"

namespace zentivo::tools {
namespace {

UnitRow row(std::string name, std::string abbreviation, std::optional<UnitFactor> metric,
            std::optional<UnitFactor> imperial) {
  return {std::move(name), std::move(abbreviation), std::move(metric), std::move(imperial)};
}

constexpr std::nullopt_t kBase = std::nullopt;

UnitTable lengthTable() {
  return {"length", "Convert Length", "Convert units of Length", "SI/metric", "Imperial", "%30.8f", "%30.8f",
          {
              row("Angstrom", "\u00c5", UnitFactor{0.0000000001, "m"}, UnitFactor{0.000000004, "inch"}),
              row("Cable", "cb", UnitFactor{219.456, "m"}, UnitFactor{720, "ft"}),
              row("Centimeter", "cm", UnitFactor{0.01, "m"}, UnitFactor{0.3937, "inch"}),
              row("Chain (Gunter's/surveyor's)", "chG", UnitFactor{20.1168, "m"}, UnitFactor{66, "ft"}),
              row("Chain (Ramden's/engineer's)", "chR", UnitFactor{30.48, "m"}, UnitFactor{100, "ft"}),
              row("Decimeter", "dm", UnitFactor{0.1, "m"}, UnitFactor{3.937, "inch"}),
              row("Dekameter", "dam", UnitFactor{10, "m"}, UnitFactor{32.8, "ft"}),
              row("Fathom", "fm", UnitFactor{1.83, "m"}, UnitFactor{6, "ft"}),
              row("Foot", "ft", UnitFactor{0.3048, "m"}, UnitFactor{12, "in"}),
              row("Furlong", "fur", UnitFactor{201.168, "m"}, UnitFactor{0.125, "statute mi"}),
              row("Hand (horse's height)", "", UnitFactor{10.16, "cm"}, UnitFactor{4, "in"}),
              row("Inch", "in", UnitFactor{2.54, "cm"}, kBase),
              row("Kilometer", "km", UnitFactor{1000, "m"}, UnitFactor{0.621, "mi"}),
              row("League", "", UnitFactor{4.8, "km"}, UnitFactor{3, "statute mi"}),
              row("Link (Gunter's)", "", UnitFactor{0.201, "m"}, UnitFactor{7.92, "in"}),
              row("Link (Ramden's)", "", UnitFactor{0.305, "m"}, UnitFactor{12, "in"}),
              row("Meter", "m", kBase, UnitFactor{39.37, "in"}),
              row("Micrometer (Micron)", "u", UnitFactor{0.000001, "m"}, UnitFactor{0.00003937, "in"}),
              row("Mile (statute/land)", "mi", UnitFactor{1.609, "km"}, UnitFactor{5280, "ft"}),
              row("Mile (nautical/sea)", "nmi", UnitFactor{1.85, "km"}, UnitFactor{6076.11549, "ft"}),
              row("Millimeter", "mm", UnitFactor{0.001, "m"}, UnitFactor{0.03937, "in"}),
              row("Mil", "mil", UnitFactor{0.0254, "mm"}, UnitFactor{0.001, "in"}),
              row("Point (type size)", "", UnitFactor{0.351, "mm"}, UnitFactor{0.0138, "in"}),
              row("Pica (type size)", "", UnitFactor{4.2333, "mm"}, UnitFactor{0.16667, "in"}),
              row("Rod", "rd", UnitFactor{5.029, "m"}, UnitFactor{16.5, "ft"}),
              row("Yard", "yd", UnitFactor{0.9144, "m"}, UnitFactor{3, "ft"}),
          }};
}

UnitTable areaTable() {
  return {"area", "Convert Units of Area", "Convert units of Area", "SI/metric", "Imperial", "%30f", "%30.5f",
          {
              row("Acre", "A", UnitFactor{4047, "m\u00b2"}, UnitFactor{43560, "ft\u00b2"}),
              row("Are", "a", UnitFactor{100, "m\u00b2"}, UnitFactor{1076.39, "ft\u00b2"}),
              row("Hectare", "ha", UnitFactor{10000, "m\u00b2"}, UnitFactor{2.471, "A"}),
              row("Square centimeter", "cm\u00b2", UnitFactor{100, "mm\u00b2"}, UnitFactor{0.155, "in\u00b2"}),
              row("Square foot", "ft\u00b2", UnitFactor{0.0929, "m\u00b2"}, UnitFactor{144, "in\u00b2"}),
              row("Square inch", "in\u00b2", UnitFactor{6.4516, "cm\u00b2"}, kBase),
              row("Square kilometer", "km\u00b2", UnitFactor{1000000, "m\u00b2"}, UnitFactor{0.386, "mi\u00b2"}),
              row("Square meter", "m\u00b2", UnitFactor{10000, "cm\u00b2"}, UnitFactor{10.764, "ft\u00b2"}),
              row("Square mile", "mi\u00b2", UnitFactor{2.59, "km\u00b2"}, UnitFactor{639.8, "A"}),
              row("Square millimeter", "mm\u00b2", kBase, UnitFactor{0.00155, "in\u00b2"}),
              row("Square rod", "rd\u00b2", UnitFactor{25.293, "m\u00b2"}, UnitFactor{272.25, "ft\u00b2"}),
              row("Square yard", "yd\u00b2", UnitFactor{0.836, "m\u00b2"}, UnitFactor{9, "ft\u00b2"}),
          }};
}

// Mended from the printed table, each checked against its neighbours: the pound
// was a power of ten off (0.0454 kg), the avoirdupois and troy ounces had a wrong
// digit (0.0280, 0.0300 kg) and the milligram had lost digits (0.00003 oz).
UnitTable weightTable() {
  return {"weight", "Convert Weight", "Convert units of Weight", "SI/metric", "Imperial", "%30.5f", "%30.5f",
          {
              row("Dram (avdp)", "dr avdp", UnitFactor{1.772, "g"}, UnitFactor{0.0625, "oz(avdp)"}),
              row("Grain", "gr", UnitFactor{0.0648, "g"}, UnitFactor{0.00229, "oz(avdp)"}),
              row("Gram", "g", UnitFactor{0.001, "kg"}, UnitFactor{0.03527, "oz(avdp)"}),
              row("Kilogram", "kg", UnitFactor{1000, "g"}, UnitFactor{2.2, "lb(avdp)"}),
              row("Milligram", "mg", UnitFactor{0.01543, "gr"}, UnitFactor{0.00003527, "oz(avdp)"}),
              row("Ounce (avdp)", "oz", UnitFactor{0.02835, "kg"}, UnitFactor{0.0625, "lb(avdp)"}),
              row("Ounce (troy)", "oz tr", UnitFactor{0.0311, "kg"}, UnitFactor{1.0971, "oz(avdp)"}),
              row("Pennyweight", "dwt", UnitFactor{1.555, "g"}, UnitFactor{0.05486, "oz(avdp)"}),
              row("Pound (acdp)", "lb", UnitFactor{0.4536, "kg"}, UnitFactor{16, "oz(avdp)"}),
              row("Stone", "st", UnitFactor{6.356, "kg"}, UnitFactor{14, "lb(avdp)"}),
              row("Ton (long or British)", "lt", UnitFactor{1.020, "mt"}, UnitFactor{2240, "lb(avdp)"}),
              row("Ton (metric)", "mt", UnitFactor{1000, "kg"}, UnitFactor{2204.6, "lb(avdp)"}),
              row("Ton (short)", "sht", UnitFactor{907.19, "kg"}, UnitFactor{2000, "lb(avdp)"}),
          }};
}

UnitTable volumeTable() {
  return {"volume", "Convert Cubic Units of Volume", "Convert cubic units of Volume", "SI/metric", "Imperial",
          "%30.5f", "%30.5f",
          {
              row("Cubic centimeter", "cm\u00b3", UnitFactor{1000, "mm\u00b3"}, UnitFactor{0.061, "in\u00b3"}),
              row("Cubic foot", "ft\u00b3", UnitFactor{0.02832, "m\u00b3"}, UnitFactor{1728, "in\u00b3"}),
              row("Cubic inch", "in\u00b3", UnitFactor{16.387, "cm\u00b3"}, kBase),
              row("Stere (cubic meter)", "ST", UnitFactor{1, "m\u00b3"}, UnitFactor{1.3, "yd\u00b3"}),
              row("Cubic yard", "yd\u00b3", UnitFactor{0.7646, "m\u00b3"}, UnitFactor{27, "ft\u00b3"}),
          }};
}

// The UK fluid ounce is mended from 0.029 L to 0.0284 L, a fifth of the gill above it.
UnitTable liquidTable() {
  return {"liquid", "Convert Units Liquid Capacity", "Convert units Liquid Capacity", "SI/metric", "Imperial",
          "%30f", "%30.5f",
          {
              row("Barrel (US)", "bbl", UnitFactor{0.11924, "m\u00b3"}, UnitFactor{31.5, "gal"}),
              row("Dram (US)", "dr", UnitFactor{3.697, "ml"}, UnitFactor{0.125, "oz"}),
              row("Gill (1/4UK pint)", "gi", UnitFactor{0.142, "L"}, UnitFactor{4.8038, "oz"}),
              row("Gallon (UK)", "gal", UnitFactor{0.004546, "m\u00b3"}, UnitFactor{1.2009, "gal"}),
              row("Gallon (US)", "gal", UnitFactor{3.785, "L"}, UnitFactor{4, "qt"}),
              row("Liter", "L", UnitFactor{0.001, "m\u00b3"}, UnitFactor{1.056, "qt"}),
              row("Ounce, fluid (UK)", "oz", UnitFactor{0.0284, "L"}, UnitFactor{0.96, "oz"}),
              row("Ounce, fluid (US)", "oz", UnitFactor{0.02957, "L"}, UnitFactor{2, "tbs"}),
              row("Pint (UK)", "pt", UnitFactor{1.2, "pt(US)"}, UnitFactor{19.2, "oz"}),
              row("Pint (US)", "pt", UnitFactor{0.833, "pt(UK)"}, UnitFactor{16, "oz"}),
              row("Quart", "Quart", UnitFactor{0.946, "L"}, UnitFactor{2, "pt"}),
          }};
}

}  // namespace

const std::vector<UnitTable>& unitTables() {
  static const std::vector<UnitTable> tables{lengthTable(), areaTable(), weightTable(), volumeTable(), liquidTable()};
  return tables;
}

const UnitTable* findUnitTable(std::string_view id) {
  for (const auto& table : unitTables()) {
    if (table.id == id) return &table;
  }
  return nullptr;
}

}  // namespace zentivo::tools
