#include "financial/calculators/saving_table.h"

#include "calculators/printf_format.h"

namespace zentivo::financial {
namespace {

constexpr const char* kSheet = "SaveGoal";

}  // namespace

double fillSavingTable(calculators::Calculation& calculation, double investment, int years, double ratePercent, calculators::CalendarDate start,
                       PaymentTiming timing) {
  const double growth = 1.0 + ratePercent / 100.0;
  calculators::WorksheetTable sheet{kSheet, {"Year", "Investment", "Total Investment", "Total Value"}, {}};
  calculation.scheduleLines.push_back(
      calculators::formatText("%-10s%20s%24s%24s", {"Year", "Investment", "Total Investment", "Total Value"}));
  double invested = 0;
  double value = 0;
  for (int year = 1; year <= years; ++year) {
    invested += investment;
    value = timing == PaymentTiming::BeginningOfYear ? (value + investment) * growth : value * growth + investment;
    const std::string when = calculators::formatText("%04d/%02d", {start.year + year - 1, start.month});
    calculation.scheduleLines.push_back(calculators::formatText("%-10s%20.2f%24.2f%24.2f", {when, investment, invested, value}));
    sheet.rows.push_back({when, calculators::formatText("%.2f", {investment}), calculators::formatText("%.2f", {invested}),
                          calculators::formatText("%.2f", {value})});
  }
  calculation.worksheet = std::move(sheet);
  return value;
}

}  // namespace zentivo::financial
