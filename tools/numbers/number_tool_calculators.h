#pragma once
// The number tools as calculator descriptions, one per task button, for
// `zentivo calc`: the answer lines, then the generated numbers one per line.
#include <optional>
#include <string_view>
#include <vector>

#include "calculators/calculator.h"
#include "tools/numbers/number_text.h"

namespace zentivo::tools {

std::vector<calculators::CalculatorDescription> numberToolCalculators();
// One of them by id: "prime-check", "prime-list", "random-number", ...
std::optional<calculators::CalculatorDescription> numberToolCalculator(std::string_view id);

// Whether the tool's list is written as it is made (the prime and random lists),
// so that a list of any length needs little memory.
bool writesListAsMade(std::string_view calculatorId);

// That list's report, one number a line as the calculation's report has it,
// handed to `sink` piece by piece; the refusal of the inputs, if any. A sink that
// returns false stops the list.
std::optional<calculators::Refusal> writeListAsMade(std::string_view calculatorId, const calculators::CalculationInputs& in,
                                                  std::string_view lineEnd, const TextSink& sink);

}  // namespace zentivo::tools
