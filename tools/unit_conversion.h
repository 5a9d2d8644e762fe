#pragma once
// The three conversion buttons of a unit table dialog and the report of its boxes.
#include <optional>
#include <string>
#include <string_view>

#include "tools/unit_tables.h"

namespace zentivo::tools {

// The box a conversion starts from.
enum class UnitBox { Unit = 0, Metric = 1, Imperial = 2 };

struct UnitBoxes {
  double unit = 0.0;
  double metric = 0.0;
  double imperial = 0.0;
};

// False for the column without a factor (its button is disabled).
bool canConvertFrom(const UnitRow& row, UnitBox from);

// The value is taken as positive; the two computed boxes are rounded to 6
// decimals. No value when converting from a column without a factor.
std::optional<UnitBoxes> convertUnits(const UnitRow& row, UnitBox from, double value);

// "1 in = 2.54 cm = -": what the dialog shows above the boxes.
std::string factorText(const std::optional<UnitFactor>& factor);

// The three report lines: each box's label, its value right-aligned in 30
// characters and the unit; lineEnd is "\n" for printing, "\r\n" for files.
std::string unitReport(const UnitTable& table, const UnitRow& row, const UnitBoxes& boxes, std::string_view lineEnd);

// The labels of the three boxes.
std::string unitBoxLabel(const UnitTable& table, const UnitRow& row, UnitBox box);
// The unit each box holds: the row's abbreviation (or its name) and the columns' units.
std::string unitBoxUnit(const UnitRow& row, UnitBox box);

}  // namespace zentivo::tools
