#include "financial/calculators/investment_common.h"

#include "calculators/printf_format.h"
#include "financial/framework_names.h"

namespace zentivo::financial {

std::vector<std::string> growthClosingLines(const GrowthSchedule& schedule, std::string lastLine) {
  return {formatText("%s%.2f", {kFutureValueLine, schedule.finalValue}),
          formatText("%s%42.2f", {kInterestLine, schedule.totalInterest}), std::move(lastLine)};
}

void attachGrowthSchedule(Calculation& calculation, GrowthSchedule schedule, const std::vector<std::string>& closing,
                          const std::string& sheetName) {
  calculation.worksheet = growthWorksheet(sheetName, schedule, closing);
  calculation.scheduleLines = std::move(schedule.lines);
  calculation.scheduleLines.insert(calculation.scheduleLines.end(), closing.begin(), closing.end());
}

}  // namespace zentivo::financial
