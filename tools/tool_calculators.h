#pragma once
// The conversions, shapes, hourly wage, money counter and time calculator as
// calculator descriptions: what the command line computes and reports, and (for
// the hourly wage and the money counter) what the generic calculator dialog shows.
#include <optional>
#include <string_view>
#include <vector>

#include "calculators/calculator.h"

namespace zentivo::tools {

struct Shape;
struct UnitTable;

// One description per dialog step; a unit table or a shape is captured, not copied.
calculators::CalculatorDescription temperatureCalculator();
calculators::CalculatorDescription windChillCalculator();
calculators::CalculatorDescription heatIndexCalculator();
calculators::CalculatorDescription unitCalculator(const UnitTable& table);
calculators::CalculatorDescription shapeCalculator(const Shape& shape);
calculators::CalculatorDescription hourlyWageCalculator();
calculators::CalculatorDescription moneyCounterCalculator();
calculators::CalculatorDescription elapsedTimeCalculator();
calculators::CalculatorDescription convertTimeCalculator();

// All of the above, in the order of their pages.

std::vector<calculators::CalculatorDescription> toolCalculators();
std::optional<calculators::CalculatorDescription> findToolCalculator(std::string_view id);

// The ids of the two "Other Calculators" dialogs.
inline constexpr std::string_view kHourlyWageId = "hourly-wage";
inline constexpr std::string_view kMoneyCounterId = "money-counter";

}  // namespace zentivo::tools
