/*
 * Builds the dated period table of an investment that earns simple interest each period. The
 * balance is rounded to cents before the next period starts, and that rounding is what makes it
 * compound. The same rows feed both the text lines and the worksheet cells, so growthWorksheet
 * shows exactly what the schedule printed.
 */
#include "financial/growth_schedule.h"

#include "calculators/printf_format.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

double periodInterest(double value, double annualRatePercent, int monthsPerPeriod) {
  // The constant is 1/1200, so the interest is value·k·r/1200. For example, 1000 at 6 % over a
  // 3-month period earns 1000·3·6/1200 = 15.
  return value * monthsPerPeriod * annualRatePercent * 0.0008333333333333334;
}

}  // namespace

double grownValue(double value, double annualRatePercent, int monthsPerPeriod) {
  return calculators::RoundToDecimals(value + periodInterest(value, annualRatePercent, monthsPerPeriod), 2);
}

GrowthSchedule buildGrowthSchedule(double presentValue, double periods, double annualRatePercent, int monthsPerPeriod,
                                   calculators::CalendarDate start, const std::string& headingFormat) {
  GrowthSchedule schedule;
  schedule.lines.push_back(calculators::formatText(headingFormat, {"period", "Investment", "Interest"}));
  double value = presentValue;
  calculators::CalendarDate date = start;
  // Whole periods are counted from 1 for as long as they stay at or below periods. So 2.5 periods
  // gives 2 rows, and anything below 1 gives only the heading.
  for (double period = 1; period <= periods; ++period) {
    const double interest = periodInterest(value, annualRatePercent, monthsPerPeriod);
    value = calculators::RoundToDecimals(value + interest, 2);
    // The row is dated at the start of its period, so the first row carries the start date itself
    // together with the value after one period's interest.
    schedule.lines.push_back(calculators::formatText("%04d/%02d/%02d%45.2f%45.2f", {date.year, date.month, date.day, value, interest}));
    schedule.worksheetRows.push_back({calculators::formatText("%04d/%02d/%02d", {date.year, date.month, date.day}),
                                      calculators::formatText("%.2f", {value}), calculators::formatText("%.2f", {interest})});
    date = calculators::addMonths(date, monthsPerPeriod);
  }
  schedule.finalValue = value;
  // This is taken from the rounded final value. It can differ in the last cent from the sum of the
  // unrounded interest figures printed in the rows.
  schedule.totalInterest = value - presentValue;
  return schedule;
}

calculators::WorksheetTable growthWorksheet(const std::string& sheetName, const GrowthSchedule& schedule,
                               const std::vector<std::string>& closingLines) {
  calculators::WorksheetTable table{sheetName, {"Time", "Investment", "Interest"}, schedule.worksheetRows};
  // Each closing line takes the "Time" column of a row of its own, with the other two cells left
  // blank.
  for (const auto& line : closingLines) table.rows.push_back({line, "", ""});
  return table;
}

}  // namespace zentivo::financial
