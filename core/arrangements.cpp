#include "core/arrangements.h"

#include <cmath>

namespace zentivo::core {
namespace {

bool validParameters(double n, double r) {
  return std::isfinite(n) && std::isfinite(r) && n == std::floor(n) && r == std::floor(r) && r >= 0 && n >= r;
}

// Above one half rounds up, one half or less rounds down.
double roundHalfDown(double value) {
  const double whole = std::floor(value);
  return value - whole > 0.5 ? whole + 1 : whole;
}

}  // namespace

std::optional<double> permutations(double n, double r) {
  if (!validParameters(n, r)) return std::nullopt;
  double product = 1;
  // Counted by k, not by the factor: n - k stops changing for huge n.
  for (double k = 0; k < r && std::isfinite(product); ++k) product *= n - k;
  return roundHalfDown(product);
}

std::optional<double> combinations(double n, double r) {
  if (!validParameters(n, r)) return std::nullopt;
  const double smaller = std::min(r, n - r);
  double product = 1;
  for (double k = 1; k <= smaller && std::isfinite(product); ++k) product = product * (n - smaller + k) / k;
  return roundHalfDown(product);
}

}  // namespace zentivo::core
