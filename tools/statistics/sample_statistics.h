#pragma once
// Averages, standard deviations, linear regression and chi-squared over the
// entered samples. The sums of squared deviations are taken about the mean in
// a second pass, so large values with a small spread keep their digits.
#include <optional>
#include <string_view>
#include <vector>

namespace zentivo::tools {

// A quantity that divides by zero for these samples has no value.
struct SampleSummary {
  double sum = 0;           // S
  double sumOfSquares = 0;  // Q
  std::optional<double> mean;
  std::optional<double> sampleDeviation;      // with "n-1"
  std::optional<double> populationDeviation;  // with "n"
  std::optional<double> variance;             // with "n-1"
};
SampleSummary summarize(const std::vector<double>& samples);

// y = a + b x over the pairs.
struct Regression {
  std::optional<double> correlation;  // r
  std::optional<double> intercept;    // a
  std::optional<double> slope;        // b
};
Regression regress(const std::vector<double>& x, const std::vector<double>& y);

enum class PredictFrom { X, Y };
// From x: a + b x; from y: (y - a) / b.
std::optional<double> predict(const Regression& line, PredictFrom from, double input);

// With Yates' correction, rounded to 3 decimals; none when a margin is 0.
std::optional<double> chiSquared(long long a, long long b, long long c, long long d);
// The verdict text under the chi-squared line.
std::string_view chiSquaredVerdict(double value);

// Sum with the rounding error of each addition carried along (Neumaier).
double accurateSum(const std::vector<double>& values);

}  // namespace zentivo::tools
