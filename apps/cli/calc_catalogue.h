#pragma once
// Every calculator `zentivo calc` knows: the financial ones, then the conversions,
// shapes, hourly wage, money counter and time calculator, the statistics
// calculators and the number tools.
#include <optional>
#include <string_view>
#include <vector>

#include "financial/calculator.h"

namespace zentivo::cli {

std::vector<financial::CalculatorDescription> calcCalculators();
std::optional<financial::CalculatorDescription> findCalcCalculator(std::string_view id);

}  // namespace zentivo::cli
