#pragma once

namespace zentivo::calculators {

// The calculators' rounding: half up on the next digit for positive values.
// Negative values are truncated (their next digit is never 5 or more); stored
// results and reports rely on this, so it is kept as is.
double RoundToDecimals(double value, int decimals);

}  // namespace zentivo::calculators
