/*
 * Builds the year list as text: a heading, a base line with the amount as given, then the amount
 * inflated at compound inflation, two years to a line. Each inflated year is rounded to whole
 * units before formatting.
 */
#include "financial/calculators/inflation_year_list.h"

#include <cmath>

#include "calculators/printf_format.h"
#include "calculators/rounding.h"

namespace zentivo::financial {

std::vector<std::string> inflationYearList(double amount, double inflationPercent, int years) {
  std::vector<std::string> lines;
  // Each number ends under the end of its heading.
  lines.push_back(calculators::formatText("%13s%20s%25s%20s", {"End of Year #", "Future Value", "End of Year #", "Future Value"}));
  // The base line shows the uninflated amount, with only the %.0f format rounding it.
  lines.push_back(calculators::formatText("%13s%20.0f", {"base income", amount}));
  const auto inflated = [&](int year) {
    return calculators::RoundToDecimals(amount * std::pow(1.0 + inflationPercent / 100.0, year), 0);
  };
  // Years step by two, and a lone last year gets its own short line: 3 years give a line for 1 and
  // 2, then one for 3. With zero or negative years only the heading and the base line are
  // produced.
  for (int year = 1; year <= years; year += 2) {
    if (year + 1 <= years) {
      lines.push_back(calculators::formatText("%13d%20.0f%25d%20.0f", {year, inflated(year), year + 1, inflated(year + 1)}));
    } else {
      lines.push_back(calculators::formatText("%13d%20.0f", {year, inflated(year)}));
    }
  }
  return lines;
}

}  // namespace zentivo::financial
