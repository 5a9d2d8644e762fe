/*
 * Builds the yearly schedule used by the saving calculators. fillSavingTable adds a header line
 * and then one padded text line per year to calculation.scheduleLines. It puts the same four cells
 * of each year, as rows, into a worksheet named by kSheet, and stores that worksheet in the
 * calculation. It returns the final value and never sets calculation.results, so each caller fills
 * its own result. One caller sets its result before the call and the other takes the returned
 * value.
 */
#include "financial/calculators/saving_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calculators/printf_format.h"

namespace zentivo::financial {
namespace {

constexpr const char* kSheet = "SaveGoal";

}  // namespace

double fillSavingTable(calculators::Calculation& calculation, double investment, int years, double ratePercent, calculators::CalendarDate start,
                       PaymentTiming timing) {
  // Yearly growth factor: a rate of 10 gives 1.1.
  const double growth = 1.0 + ratePercent / 100.0;
  calculators::WorksheetTable sheet{kSheet, {"Year", "Investment", "Total Investment", "Total Value"}, {}};
  calculation.scheduleLines.push_back(
      calculators::formatText("%-10s%20s%24s%24s", {"Year", "Investment", "Total Investment", "Total Value"}));
  double invested = 0;
  double value = 0;
  // A negative year count gives zero rows: the loop never runs, only the header is listed and the
  // function returns 0.
  const auto rows = static_cast<std::size_t>(std::max(years, 0));
  calculation.scheduleLines.reserve(rows + 1);
  sheet.rows.reserve(rows);
  // Each number is formatted once, as its cell; the line ("%-10s%20.2f%24.2f%24.2f") is
  // the same cells padded to their columns, built in one reused buffer.
  std::string line;
  // Pads the line up to `width` for a cell of `length` characters. A cell longer than its column
  // is not cut, so the columns after it shift right. The first cell is padded after it is written
  // (left-aligned) and the others before (right-aligned).
  const auto pad = [&line](std::size_t width, std::size_t length) {
    if (length < width) line.append(width - length, ' ');
  };
  for (int year = 1; year <= years; ++year) {
    invested += investment;
    // Worked numbers for an investment of 1000 at a rate of 10. With beginning of year, year 1 is
    // 1100 and year 2 is (1100+1000)*1.1 = 2310. With end of year, year 1 is 1000 and year 2 is
    // 1000*1.1+1000 = 2100.
    value = timing == PaymentTiming::BeginningOfYear ? (value + investment) * growth : value * growth + investment;
    std::vector<std::string> cells(4);
    // The first row shows the start year and each later row one year on, always with the start
    // month.
    calculators::appendFormatted(cells[0], "%04d/%02d", {start.year + year - 1, start.month});
    calculators::appendFormatted(cells[1], "%.2f", {investment});
    calculators::appendFormatted(cells[2], "%.2f", {invested});
    calculators::appendFormatted(cells[3], "%.2f", {value});
    line.assign(cells[0]);
    pad(10, cells[0].size());
    pad(20, cells[1].size());
    line += cells[1];
    pad(24, cells[2].size());
    line += cells[2];
    pad(24, cells[3].size());
    line += cells[3];
    calculation.scheduleLines.push_back(line);
    // The cells are moved only after the text line has been built from them.
    sheet.rows.push_back(std::move(cells));
  }
  calculation.worksheet = std::move(sheet);
  return value;
}

}  // namespace zentivo::financial
