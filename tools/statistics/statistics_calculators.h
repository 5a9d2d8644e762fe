#pragma once
// The three statistics calculators as descriptions: averages and standard
// deviations, linear regression with its prediction, chi-squared.
#include <vector>

#include "financial/calculator.h"

namespace zentivo::tools {

inline constexpr std::size_t kMaxSamples = 1000000;

financial::CalculatorDescription averageCalculator();
financial::CalculatorDescription regressionCalculator();
financial::CalculatorDescription chiSquaredCalculator();

std::vector<financial::CalculatorDescription> statisticsCalculators();

}  // namespace zentivo::tools
