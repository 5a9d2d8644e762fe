#pragma once
// Pieces shared by the calculators of the "Financial 2..." page.
#include <string>
#include <vector>

#include "calculators/calculator.h"
#include "financial/choice_groups.h"
#include "financial/frequency.h"

namespace zentivo::financial {

// Choice-table entries: the first four (annual to monthly) and all five
// compoundings; the series up to monthly, up to monthly with weekly, and all.
inline const std::vector<std::size_t> kToMonthly = {0, 1, 2, 3};
inline const std::vector<std::size_t> kAllCompounding = {0, 1, 2, 3, 4};
inline const std::vector<std::size_t> kSeriesWithWeekly = {0, 1, 2, 3, 6};
inline const std::vector<std::size_t> kAllSeries = {0, 1, 2, 3, 4, 5, 6};

// The frame of a plain calculator: caption, Calculate caption, the report
// format "%s%f%4s" for its results unless a result says otherwise.
calculators::CalculatorDescription plainCalculator(std::string id, std::string caption, std::string calculateCaption);

// The same, wide, with the calculation's lines listed under the result and
// following the report (year lists, cash-flow lines, tables). A calculator
// whose table saves as a worksheet also sets `worksheetName` and `hasSchedule`.
calculators::CalculatorDescription listingCalculator(std::string id, std::string caption, std::string calculateCaption);

// The default report followed by the listed lines.
std::string reportWithLines(const calculators::CalculatorDescription& calculator, const calculators::ReportSource& source,
                            std::string_view lineEnd);

// T = Y + M/12 + D/360 years.
double yearsOf(const calculators::CalculationInputs& in, std::size_t years, std::size_t months, std::size_t days);

// The periodic rate i of a series at an annual rate, from the two choice groups
// (compounding first, then series, as the calculators list them).
double seriesRateOf(const calculators::CalculationInputs& in, const std::vector<std::size_t>& compounding,
                    const std::vector<std::size_t>& series, double annualRatePercent);

// PMT·(q − 1)/(q·i) with q = (1 + i)^n: the present value of n payments.
double presentValueOfSeries(double payment, double i, double n);
// ((1 + i)^(n+1) − 1)/i − 1: the value of n payments made at the start of each period.
double dueSeriesFactor(double i, double n);

}  // namespace zentivo::financial
