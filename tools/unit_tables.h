#pragma once
// The unit conversion tables: one table per quantity, one row per unit, each
// row with its factor to a metric unit and to an imperial unit.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::tools {

// One column of a row: "1 unit = factor unitText". No factor when the row's own
// unit is that column's base, and converting from that column is disabled.
struct UnitFactor {
  double factor = 0.0;
  std::string unit;  // as the dialog shows it: "m", "ft²", "oz(avdp)"
};

struct UnitRow {
  std::string name;          // the choice box text
  std::string abbreviation;  // shown beside the unit box; may be empty
  std::optional<UnitFactor> metric;
  std::optional<UnitFactor> imperial;
};

struct UnitTable {
  std::string id;       // "length", "area", ... (command line)
  std::string caption;  // the dialog's caption
  std::string buttonText;  // the unit conversion page's button
  std::string metricLabel = "SI/metric";
  std::string imperialLabel = "Imperial";
  // Report formats of the three boxes: the unit box, then the two computed ones.
  std::string unitReportFormat;
  std::string otherReportFormat;
  std::vector<UnitRow> rows;
};

// Length, area, weight, cubic volume, liquid capacity: the page's order.
const std::vector<UnitTable>& unitTables();
const UnitTable* findUnitTable(std::string_view id);

}  // namespace zentivo::tools
