#pragma once
// The growth schedule of the four investment calculators: one dated row per
// period, the value rounded to cents each period.
#include <string>
#include <vector>

#include "calculators/calendar_date.h"
#include "calculators/calculator.h"

namespace zentivo::financial {

struct GrowthSchedule {
  std::vector<std::string> lines;  // heading and one line per period
  std::vector<std::vector<std::string>> worksheetRows;  // date, value, interest
  double finalValue = 0;
  double totalInterest = 0;
};

// periods < 1 gives no rows; headingFormat is "%s%56s%48s" or "%s%56s%47s".
GrowthSchedule buildGrowthSchedule(double presentValue, double periods, double annualRatePercent, int monthsPerPeriod,
                                   calculators::CalendarDate start, const std::string& headingFormat);

// Value after one period of k months: the interest value·k·r/1200 added, then
// rounded to cents.
double grownValue(double value, double annualRatePercent, int monthsPerPeriod);

// The worksheet of a growth schedule: header "Time", "Investment", "Interest",
// the rows, then each closing line of the list as a row of its own.
calculators::WorksheetTable growthWorksheet(const std::string& sheetName, const GrowthSchedule& schedule,
                               const std::vector<std::string>& closingLines);

}  // namespace zentivo::financial
