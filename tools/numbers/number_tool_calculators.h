#pragma once
// The number tools as calculator descriptions, one per task button, for
// `zentivo calc`: the answer lines, then the generated numbers one per line.
#include <vector>

#include "financial/calculator.h"

namespace zentivo::tools {

std::vector<financial::CalculatorDescription> numberToolCalculators();

}  // namespace zentivo::tools
