#pragma once
// The three statistics calculators as descriptions: averages and standard
// deviations, linear regression with its prediction, chi-squared.
#include <vector>

#include "calculators/calculator.h"

namespace zentivo::tools {

inline constexpr std::size_t kMaxSamples = 1000000;

calculators::CalculatorDescription averageCalculator();
calculators::CalculatorDescription regressionCalculator();
calculators::CalculatorDescription chiSquaredCalculator();

std::vector<calculators::CalculatorDescription> statisticsCalculators();

}  // namespace zentivo::tools
