/*
 * Computes the summary statistics, the regression line, its predictions and the chi-squared test.
 * Sums use a compensated accumulator. Squared and cross deviations are summed about the mean in a
 * second pass, then corrected by the error left in the mean. Quantities that would divide by zero
 * are left empty in the optionals, and predict and chiSquared return nothing in such cases.
 */
#include "tools/statistics/sample_statistics.h"

#include <algorithm>
#include <cmath>

#include "calculators/rounding.h"

namespace zentivo::tools {
namespace {

// Accumulates a sum with its lost low-order parts.
class CompensatedSum {
 public:
  // Keeps the part of the smaller operand that the addition dropped. Example: 1e16 plus 1 leaves
  // the sum at 1e16 and the compensation at 1.
  void add(double value) {
    const double total = sum_ + value;
    compensation_ += std::fabs(sum_) >= std::fabs(value) ? (sum_ - total) + value : (value - total) + sum_;
    sum_ = total;
  }
  double value() const { return sum_ + compensation_; }

 private:
  double sum_ = 0;
  double compensation_ = 0;
};

// True for an empty list and for a single value.
bool allEqual(const std::vector<double>& values) {
  return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

// Σ(u - mu)(v - mv), less the mean error of the first pass: the corrected two-pass sum.
double sumOfProducts(const std::vector<double>& u, double mu, const std::vector<double>& v, double mv) {
  CompensatedSum products, du, dv;
  for (std::size_t k = 0; k < u.size(); ++k) {
    products.add((u[k] - mu) * (v[k] - mv));
    du.add(u[k] - mu);
    dv.add(v[k] - mv);
  }
  const auto n = static_cast<double>(u.size());
  return products.value() - du.value() * dv.value() / n;
}

constexpr std::string_view kBelow384 =
    "This value is less than 3.84, therefore we cannot reject the null hypothesis at at 95% probability level, and "
    "therefore we cannot say there is a statistical difference between the two samples at this probability level.";
constexpr std::string_view kAbove384 =
    "This value is greater than 3.84, therefore, we can reject the null hypothesis at a 95% probability level,  and "
    "therefore we can say there is a stastical difference between these two samples at this probability level (ie, "
    "there is a 95% chance that there really is a true difference between the two sets of results, only a 5% chance "
    "that this difference is due to chance effects).";
constexpr std::string_view kAbove664 =
    "This value is greater than 6.64, therefore, we can reject the null hypothesis at a 99% probability level,  and "
    "therefore we can say there is a stastical difference between these two samples at this probability level (ie, "
    "there is a 99% chance that there really is a true difference between the two sets of results, only a 1% chance "
    "that this difference is due to chance effects).";

}  // namespace

double accurateSum(const std::vector<double>& values) {
  CompensatedSum sum;
  for (const double value : values) sum.add(value);
  return sum.value();
}

SampleSummary summarize(const std::vector<double>& samples) {
  SampleSummary summary;
  CompensatedSum squares;
  // Sum and sum of squares are set even for no samples, where both are 0 and every optional stays
  // empty.
  for (const double x : samples) squares.add(x * x);
  summary.sum = accurateSum(samples);
  summary.sumOfSquares = squares.value();
  if (samples.empty()) return summary;
  const auto n = static_cast<double>(samples.size());
  const double mean = summary.sum / n;
  summary.mean = mean;
  // Equal samples get exactly 0, and the max clamps any tiny negative result from rounding before
  // the square root.
  const double deviations = allEqual(samples) ? 0.0 : std::max(0.0, sumOfProducts(samples, mean, samples, mean));
  summary.populationDeviation = std::sqrt(deviations / n);
  // With one sample n - 1 is 0, so variance and sample deviation stay empty. Example: {2, 4} gives
  // mean 3, deviations 2, population deviation 1, variance 2 and sample deviation about 1.414.
  if (samples.size() < 2) return summary;
  summary.variance = deviations / (n - 1);
  summary.sampleDeviation = std::sqrt(*summary.variance);
  return summary;
}

Regression regress(const std::vector<double>& x, const std::vector<double>& y) {
  Regression line;
  // The longer list's extra values are ignored.
  const std::size_t count = std::min(x.size(), y.size());
  if (count == 0) return line;
  const std::vector<double> xs(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(count));
  const std::vector<double> ys(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(count));
  // A constant x has no slope: every quantity divides by its spread.
  if (allEqual(xs)) return line;
  const auto n = static_cast<double>(count);
  const double mx = accurateSum(xs) / n;
  const double my = accurateSum(ys) / n;
  const double ssx = sumOfProducts(xs, mx, xs, mx);
  const double ssy = allEqual(ys) ? 0.0 : std::max(0.0, sumOfProducts(ys, my, ys, my));
  const double spxy = sumOfProducts(xs, mx, ys, my);
  // The negated test also catches NaN.
  if (!(ssx > 0)) return line;
  const double b = spxy / ssx;
  line.slope = b;
  line.intercept = my - b * mx;
  // Correlation is only set when y varies. The clamp keeps rounding from pushing r past -1 or 1.
  if (ssy > 0) line.correlation = std::clamp(spxy / std::sqrt(ssy * ssx), -1.0, 1.0);
  return line;
}

std::optional<double> predict(const Regression& line, PredictFrom from, double input) {
  // Without a fitted line there is no prediction.
  if (!line.slope || !line.intercept) return std::nullopt;
  if (from == PredictFrom::X) return *line.intercept + *line.slope * input;
  // A flat line cannot be solved for x.
  if (*line.slope == 0) return std::nullopt;
  return (input - *line.intercept) / *line.slope;
}

std::optional<double> chiSquared(long long a, long long b, long long c, long long d) {
  const double ac = static_cast<double>(a + c);
  const double bd = static_cast<double>(b + d);
  const double ab = static_cast<double>(a + b);
  const double cd = static_cast<double>(c + d);
  // A zero margin would make the denominator 0.
  if (ac == 0 || bd == 0 || ab == 0 || cd == 0) return std::nullopt;
  const double total = static_cast<double>(a + b + c + d);
  const double corrected =
      std::fabs(static_cast<double>(a) * static_cast<double>(d) - static_cast<double>(c) * static_cast<double>(b)) -
      total / 2;
  // Example: a 10, b 20, c 30, d 40 give |400 - 600| - 50 = 150, then 150^2 x 100 / (40 x 60 x 30
  // x 70), which is about 0.44643 and rounds to 0.446.
  return calculators::RoundToDecimals(corrected * corrected * total / (ac * bd * ab * cd), 3);
}

std::string_view chiSquaredVerdict(double value) {
  // Compared in thousandths: the value is rounded to 3 decimals.
  const long long thousandths = std::llround(value * 1000);
  // Exactly 3.84 already gives the 95% verdict, and exactly 6.64 the 99% one.
  if (thousandths < 3840) return kBelow384;
  if (thousandths < 6640) return kAbove384;
  return kAbove664;
}

}  // namespace zentivo::tools
