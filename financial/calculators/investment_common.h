#pragma once
// What the four investment calculators share: their closing schedule lines.
#include <string>
#include <vector>

#include "calculators/calculator.h"
#include "financial/growth_schedule.h"

namespace zentivo::financial {

inline constexpr const char* kFutureValueLine = "The future value of this investment is       ";
inline constexpr const char* kInterestLine = "Amount of Interest";
inline constexpr const char* kInvestmentTimeLine = "Total Investment time is    ";
inline constexpr const char* kGrowthHeading = "%-10s%45s%45s";  // over the date and two amounts

// The lines after the rows: the future value, the interest, then the
// calculator's own last line.
std::vector<std::string> growthClosingLines(const GrowthSchedule& schedule, std::string lastLine);

// Puts the schedule and its closing lines into the calculation.
void attachGrowthSchedule(calculators::Calculation& calculation, GrowthSchedule schedule, const std::vector<std::string>& closing,
                          const std::string& sheetName);

}  // namespace zentivo::financial
