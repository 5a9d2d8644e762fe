/*
 * Forms the closing lines printed under a growth schedule and stores a finished schedule in a
 * Calculation. The schedule goes there twice: as a worksheet, and as text lines followed by the
 * closing lines.
 */
#include "financial/calculators/investment_common.h"

#include "calculators/printf_format.h"

namespace zentivo::financial {

std::vector<std::string> growthClosingLines(const GrowthSchedule& schedule, std::string lastLine) {
  // The interest is right-aligned in 42 columns after its label.
  return {calculators::formatText("%s%.2f", {kFutureValueLine, schedule.finalValue}),
          calculators::formatText("%s%42.2f", {kInterestLine, schedule.totalInterest}), std::move(lastLine)};
}

void attachGrowthSchedule(calculators::Calculation& calculation, GrowthSchedule schedule, const std::vector<std::string>& closing,
                          const std::string& sheetName) {
  // The worksheet is built before schedule.lines is moved out, because growthWorksheet reads the
  // schedule.
  calculation.worksheet = growthWorksheet(sheetName, schedule, closing);
  calculation.scheduleLines = std::move(schedule.lines);
  calculation.scheduleLines.insert(calculation.scheduleLines.end(), closing.begin(), closing.end());
}

}  // namespace zentivo::financial
