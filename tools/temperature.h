#pragma once
// Fahrenheit to and from Celsius, and the dialog's table of both scales.
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::tools {

enum class TemperatureScale { Fahrenheit = 0, Celsius = 1 };

double fahrenheitToCelsius(double fahrenheit);
double celsiusToFahrenheit(double celsius);

// The result line: "Degrees Celsius :" and "%.1f" from Fahrenheit,
// "Degrees Fahrenheit :" and "%.0f" from Celsius.
struct TemperatureResult {
  std::string label;
  std::string value;
};
TemperatureResult convertTemperature(double value, TemperatureScale inputScale);

// The dialog's title, and the first line of its report.
inline constexpr const char* kTemperatureTitle = "Convert Fahrenheit to/from Celsius Temperatures...";

// What Print and Save write, in the window and on the command line: the title, the
// temperature as typed, the scale and the result line.
std::string temperatureReport(const std::string& typedTemperature, TemperatureScale inputScale,
                              const TemperatureResult& result, std::string_view lineEnd);

// 100 rows from -50 F to 249 F, three consecutive values per row: "%d" beside "%.1f".
struct TemperatureTableRow {
  std::string cells[6];  // Fahrenheit, Celsius, three times
};
std::vector<TemperatureTableRow> temperatureTable();

}  // namespace zentivo::tools
