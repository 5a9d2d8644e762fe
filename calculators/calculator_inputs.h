#pragma once
// The Calculate step shared by every calculator: field texts in, the checked
// choices, the calculation (or its refusal) out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculator.h"

namespace zentivo::calculators {

// The texts of a freshly opened dialog with no history.
std::vector<std::string> initialFieldTexts(const CalculatorDescription& calculator, const CalendarDate& today);
std::vector<int> initialChoices(const CalculatorDescription& calculator);

// The standard conversions: amounts and rates as doubles, counts as whole
// numbers, empty or non-numeric text as 0; a date field takes "YYYY/MM/DD".
// The kept list (cash flows, samples) rides along for calculators that keep one.
CalculationInputs readInputs(const CalculatorDescription& calculator, const std::vector<std::string>& fieldTexts,
                             const std::vector<int>& choices, const std::vector<double>& keptList = {});

// Calculate: the calculator's own text checks, then the computation.
Outcome calculate(const CalculatorDescription& calculator, const std::vector<std::string>& fieldTexts,
                  const std::vector<int>& choices, const std::vector<double>& keptList = {});

// The field texts after a calculation that fills some fields in.
std::vector<std::string> withFilledFields(std::vector<std::string> fieldTexts, const Calculation& calculation);

// Showing a history record: each input with its field's display format.
std::vector<std::string> fieldTextsOf(const CalculatorDescription& calculator, const CalculationInputs& inputs);

// Lookups by the names the command line and the state file use.
std::optional<std::size_t> findField(const CalculatorDescription& calculator, std::string_view id);
std::optional<std::size_t> findChoiceGroup(const CalculatorDescription& calculator, std::string_view id);
// Option by its drop-down text, ignoring case.
std::optional<std::size_t> findOption(const ChoiceGroup& group, std::string_view listText);

// Sets a choice and lets the calculator adjust its other groups.
void selectChoice(const CalculatorDescription& calculator, std::vector<int>& choices, std::size_t group, int option);
bool isOptionEnabled(const CalculatorDescription& calculator, const std::vector<int>& choices, std::size_t group,
                     std::size_t option);

}  // namespace zentivo::calculators
