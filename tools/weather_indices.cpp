/*
 * Gives the dialog's choice lists as stepped integer ranges and computes two indices: wind chill
 * from a formula with a fractional power of the wind speed, and the heat index by snapping both
 * inputs to the nearest cell of a fixed 11 by 7 table.
 */
#include "tools/weather_indices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zentivo::tools {
namespace {

// Counts up when step is positive and down otherwise, with both ends included: steps(40, -45, -5)
// yields 40, 35, ..., -45, eighteen values.
std::vector<int> steps(int first, int last, int step) {
  std::vector<int> values;
  for (int v = first; step > 0 ? v <= last : v >= last; v += step) values.push_back(v);
  return values;
}

// Rows by humidity 0, 10, ..., 100; columns by temperature 70, 75, ..., 100 F.
constexpr std::array<std::array<int, 7>, 11> kHeatIndex{{
    {64, 69, 73, 78, 83, 87, 91},
    {65, 70, 75, 80, 85, 90, 95},
    {66, 72, 77, 82, 87, 93, 99},
    {67, 73, 78, 84, 90, 96, 104},
    {68, 74, 79, 86, 93, 101, 110},
    {69, 75, 81, 88, 96, 107, 120},
    {70, 76, 82, 90, 100, 114, 132},
    {70, 77, 85, 93, 106, 124, 144},
    {71, 78, 86, 97, 113, 136, 157},
    {71, 78, 86, 102, 122, 150, 170},
    {72, 80, 91, 108, 133, 166, 184},
}};

// Rounds the offset, measured in steps, to the nearest index (halves away from zero), then clamps
// it into 0 to count-1: humidity 45 gives 4.5, so row 5, and humidity 120 gives row 10.
std::size_t nearestStep(int value, int first, int step, std::size_t count) {
  const double position = std::round(static_cast<double>(value - first) / step);
  return static_cast<std::size_t>(std::clamp(position, 0.0, static_cast<double>(count - 1)));
}

}  // namespace

std::vector<int> windChillTemperatures() { return steps(40, -45, -5); }
std::vector<int> windSpeeds() { return steps(5, 60, 5); }
std::vector<int> heatIndexTemperatures() { return steps(70, 100, 5); }
std::vector<int> heatIndexHumidities() { return steps(0, 100, 10); }

// Example: 0 F at 15 mph gives 15^0.16 ≈ 1.542 and an index of about -19.40, returned as -19.
int windChill(double temperatureF, double windMph) {
  const double speedTerm = std::pow(windMph, 0.16);
  const double index = 35.74 + 0.6215 * temperatureF - 35.75 * speedTerm + 0.4275 * temperatureF * speedTerm;
  return static_cast<int>(std::lround(index));
}

int heatIndex(int temperatureF, int humidityPercent) {
  const auto row = nearestStep(humidityPercent, 0, 10, kHeatIndex.size());
  const auto column = nearestStep(temperatureF, 70, 5, kHeatIndex[0].size());
  return kHeatIndex[row][column];
}

}  // namespace zentivo::tools
