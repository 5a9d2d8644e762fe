/*
 * Converts one temperature between the two scales into a labelled result line, builds a 100-row
 * Fahrenheit/Celsius table, and assembles the printed report from the title and three value lines;
 * all numbers are turned into text through printf-style formatText.
 */
#include "tools/temperature.h"

#include "calculators/report_text.h"

#include "calculators/printf_format.h"

namespace zentivo::tools {

// The factor is 5/9 written to sixteen decimals.
double fahrenheitToCelsius(double fahrenheit) { return (fahrenheit - 32.0) * 0.5555555555555556; }

double celsiusToFahrenheit(double celsius) { return celsius * 1.8 + 32.0; }

TemperatureResult convertTemperature(double value, TemperatureScale inputScale) {
  if (inputScale == TemperatureScale::Fahrenheit) {
    return {"Degrees Celsius :", calculators::formatText("%.1f", {fahrenheitToCelsius(value)})};
  }
  return {"Degrees Fahrenheit :", calculators::formatText("%.0f", {celsiusToFahrenheit(value)})};
}

std::vector<TemperatureTableRow> temperatureTable() {
  std::vector<TemperatureTableRow> rows(100);
  // k steps through 300 consecutive Fahrenheit degrees, three per row; k = 4 gives -46 F in row 1,
  // cells 2 and 3.
  for (int k = 0; k < 300; ++k) {
    const int fahrenheit = -50 + k;
    auto& row = rows[static_cast<std::size_t>(k / 3)];
    const int column = (k % 3) * 2;
    row.cells[column] = calculators::formatText("%d", {fahrenheit});
    row.cells[column + 1] = calculators::formatText("%.1f", {fahrenheitToCelsius(fahrenheit)});
  }
  return rows;
}

std::string temperatureReport(const std::string& typedTemperature, TemperatureScale inputScale,
                              const TemperatureResult& result, std::string_view lineEnd) {
  const char* scale = inputScale == TemperatureScale::Fahrenheit ? "Fahrenheit" : "Celsius";
  // Each valueLine ends with lineEnd, and the title gets its own lineEnd, so the caller chooses
  // the line endings for the window or the command line.
  return std::string(kTemperatureTitle) + std::string(lineEnd) +
         calculators::valueLine("Enter the temperature :", typedTemperature, lineEnd) +
         calculators::valueLine("Select  units for input:", scale, lineEnd) +
         calculators::valueLine(result.label, result.value, lineEnd);
}

}  // namespace zentivo::tools
