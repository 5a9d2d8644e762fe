#pragma once
// Permutations and combinations of the nPr and nCr keys.
#include <optional>

namespace zentivo::core {

// n! / (n - r)! and n! / ((n - r)! r!), rounded to a whole number (a fraction of 0.5
// rounds down). Empty unless both are whole numbers with 0 <= r <= n. Computed as a
// running product, so large n gives infinity rather than infinity over infinity, and
// the work stops once the product overflows.
std::optional<double> permutations(double n, double r);
std::optional<double> combinations(double n, double r);

}  // namespace zentivo::core
