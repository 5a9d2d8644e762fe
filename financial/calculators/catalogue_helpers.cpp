/*
 * Builds the shared frames of these calculators and the small rate and present-value formulas
 * several of them use. A calculator starts from plainCalculator, and listingCalculator adds a
 * wider window and swaps the print routine to reportWithLines. That routine appends whatever a
 * compute stores in scheduleLines after the default report text. The numeric helpers are pure
 * arithmetic over the inputs or plain numbers and keep no state.
 */
#include "financial/calculators/catalogue_helpers.h"

#include <cmath>

#include "calculators/report_text.h"

namespace zentivo::financial {

calculators::CalculatorDescription plainCalculator(std::string id, std::string caption, std::string calculateCaption) {
  calculators::CalculatorDescription calculator;
  calculator.id = std::move(id);
  calculator.caption = std::move(caption);
  calculator.calculateCaption = std::move(calculateCaption);
  return calculator;
}

// The frame is built by plainCalculator first, so id and captions are set the same way for both
// kinds of calculator.
calculators::CalculatorDescription listingCalculator(std::string id, std::string caption, std::string calculateCaption) {
  calculators::CalculatorDescription calculator = plainCalculator(std::move(id), std::move(caption), std::move(calculateCaption));
  calculator.printText = reportWithLines;
  calculator.windowWidth = calculators::WindowWidth::TwoThirds;
  return calculator;
}

std::string reportWithLines(const calculators::CalculatorDescription& calculator, const calculators::ReportSource& source,
                            std::string_view lineEnd) {
  return calculators::defaultReportText(calculator, source, lineEnd) + calculators::joinLines(source.record.calculation.scheduleLines, lineEnd);
}

// A month counts as 1/12 and a day as 1/360 of a year: 1 year, 6 months and 90 days give 1 + 0.5 +
// 0.25 = 1.75.
double yearsOf(const calculators::CalculationInputs& in, std::size_t years, std::size_t months, std::size_t days) {
  return in.count(years) + in.count(months) / 12.0 + in.count(days) / 360.0;
}

double seriesRateOf(const calculators::CalculationInputs& in, const std::vector<std::size_t>& compounding,
                    const std::vector<std::size_t>& series, double annualRatePercent) {
  // The selected index of choice group 0 goes with the compounding list, and that of group 1 with
  // the series list, so a calculator must list its groups in that order.
  return periodicSeriesRate(annualRatePercent, compoundingAt(compounding, in.choice(0)), seriesAt(series, in.choice(1)));
}

double presentValueOfSeries(double payment, double i, double n) {
  // i must be nonzero, since i = 0 makes this 0/0. Example: payment 100, i 0.1, n 2 gives q 1.21
  // and 100 × 0.21 / 0.121 ≈ 173.55.
  const double q = std::pow(1.0 + i, n);
  return payment * (q - 1.0) / (q * i);
}

double dueSeriesFactor(double i, double n) { return (std::pow(1.0 + i, n + 1.0) - 1.0) / i - 1.0; }

}  // namespace zentivo::financial
