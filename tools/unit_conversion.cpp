/*
 * Converts a value between a row's own unit and its metric and imperial columns, and formats the
 * resulting three boxes for display and reports. Each column is an optional factor giving how many
 * column units one row unit is. convertUnits does the arithmetic and canConvertFrom decides which
 * starting box is allowed. unitReport combines unitBoxLabel and unitBoxUnit with the table's two
 * formats.
 */
#include "tools/unit_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/rounding.h"
#include "core/number_format.h"

namespace zentivo::tools {
namespace {

const std::optional<UnitFactor>& column(const UnitRow& row, UnitBox box) {
  // Callers pass only Metric or Imperial; any other box returns the imperial column.
  return box == UnitBox::Metric ? row.metric : row.imperial;
}

double computed(double value) { return calculators::RoundToDecimals(value, 6); }

}  // namespace

bool canConvertFrom(const UnitRow& row, UnitBox from) {
  return from == UnitBox::Unit || column(row, from).has_value();
}

std::optional<UnitBoxes> convertUnits(const UnitRow& row, UnitBox from, double value) {
  if (!canConvertFrom(row, from)) return std::nullopt;
  const double given = std::fabs(value);
  // A missing column factor counts as 1, since that column's unit is the row itself. For the Inch
  // row (2.54 cm, no imperial factor), 2 in the unit box gives metric 5.08 and imperial 2.
  const double metricFactor = row.metric ? row.metric->factor : 1.0;
  const double imperialFactor = row.imperial ? row.imperial->factor : 1.0;
  switch (from) {
    case UnitBox::Unit:
      return UnitBoxes{given, computed(given * metricFactor), computed(given * imperialFactor)};
    case UnitBox::Metric: {
      // Going from a column divides by its factor back to the row unit, then multiplies out to the
      // other column. The starting box keeps the given value unrounded.
      const double unit = given / metricFactor;
      return UnitBoxes{computed(unit), given, computed(unit * imperialFactor)};
    }
    case UnitBox::Imperial: {
      const double unit = given / imperialFactor;
      return UnitBoxes{computed(unit), computed(unit * metricFactor), given};
    }
  }
  return std::nullopt;
}

std::string factorText(const std::optional<UnitFactor>& factor) {
  if (!factor) return "-";
  // Ten significant digits, however small the factor (0.0000000001 m).
  constexpr int kSignificant = 10;
  // leading counts the digits before the point. 2.54 gives 1 and so 9 decimals, 1609.344 gives 4
  // and 6 decimals, and 0.0000000001 gives -9 and 19 decimals.
  const int leading = factor->factor > 0.0 ? static_cast<int>(std::floor(std::log10(factor->factor))) + 1 : 1;
  const int decimals = std::clamp(kSignificant - leading, 0, 20);
  return core::trimFloating(core::formatFixed(factor->factor, decimals)) + " " + factor->unit;
}

std::string unitBoxLabel(const UnitTable& table, const UnitRow& row, UnitBox box) {
  switch (box) {
    case UnitBox::Unit: return row.name + " :";
    case UnitBox::Metric: return table.metricLabel + " :";
    case UnitBox::Imperial: return table.imperialLabel + " :";
  }
  return {};
}

std::string unitBoxUnit(const UnitRow& row, UnitBox box) {
  if (box == UnitBox::Unit) return row.abbreviation;
  const auto& factor = column(row, box);
  if (factor) return factor->unit;
  // The row's own unit is this column's base.
  return row.abbreviation.empty() ? row.name : row.abbreviation;
}

std::string unitReport(const UnitTable& table, const UnitRow& row, const UnitBoxes& boxes, std::string_view lineEnd) {
  std::string text;
  const std::pair<UnitBox, double> lines[] = {
      {UnitBox::Unit, boxes.unit}, {UnitBox::Metric, boxes.metric}, {UnitBox::Imperial, boxes.imperial}};
  for (const auto& [box, value] : lines) {
    const std::string& format = box == UnitBox::Unit ? table.unitReportFormat : table.otherReportFormat;
    // Rounded as the calculators round before printf shows the decimals ("%30.5f").
    const auto point = format.find('.');
    // "%30.8f" gives 8 decimals; a format without a precision, such as "%30f", uses printf's
    // default of 6.
    const int decimals = point == std::string::npos ? 6 : std::atoi(format.c_str() + point + 1);
    text += calculators::labelled(unitBoxLabel(table, row, box),
                                    calculators::formatText(format, {calculators::RoundToDecimals(value, decimals)})) + " " +
            unitBoxUnit(row, box);
    text += lineEnd;
  }
  return text;
}

}  // namespace zentivo::tools
