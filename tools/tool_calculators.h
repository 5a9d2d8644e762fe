#pragma once
// The conversions, shapes, hourly wage, money counter and time calculator as
// calculator descriptions: what the command line computes and reports, and (for
// the hourly wage and the money counter) what the generic calculator dialog shows.
#include <optional>
#include <string_view>
#include <vector>

#include "financial/calculator.h"

namespace zentivo::tools {

std::vector<financial::CalculatorDescription> toolCalculators();
std::optional<financial::CalculatorDescription> findToolCalculator(std::string_view id);

// The ids of the two "Other Calculators" dialogs.
inline constexpr std::string_view kHourlyWageId = "hourly-wage";
inline constexpr std::string_view kMoneyCounterId = "money-counter";

}  // namespace zentivo::tools
