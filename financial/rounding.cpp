/*
 * Rounds to the given decimals by looking only at the first dropped digit: 2.375 to 2 decimals
 * keeps 37, sees 5 and gives 2.38. Decimals below 1 round to a whole number.
 */
#include "financial/rounding.h"

#include <cmath>

namespace zentivo::financial {

double RoundToDecimals(double value, int decimals) {
  const double whole = std::trunc(value);
  const double scale = decimals < 1 ? 1.0 : std::pow(10.0, decimals);
  const double fraction = scale * (value - whole);
  double kept = std::trunc(fraction);
  const double nextDigit = std::trunc(10.0 * fraction) - 10.0 * kept;
  if (nextDigit >= 5.0) kept += 1.0;
  return whole + kept / scale;
}

}  // namespace zentivo::financial
