#pragma once
// Every calculator of the suite, for the window and for `zentivo calc` alike: the
// financial ones, then the conversions, shapes, hourly wage, money counter and time
// calculator, the statistics calculators and the number tools; and where each keeps its
// last inputs in the state file.
#include <optional>
#include <string_view>
#include <vector>

#include "calculators/calculator.h"
#include "settings/state_file.h"

namespace zentivo::catalogue {

std::vector<calculators::CalculatorDescription> allCalculators();
std::optional<calculators::CalculatorDescription> findCalculator(std::string_view id);

// The state file's slot of a calculator's last inputs; none for one that keeps none.
std::optional<settings::StateSlot> stateSlotOf(std::string_view calculatorId);

}  // namespace zentivo::catalogue
