/*
 * Runs Calculate and packages the result: a refusal comes back with any fields it filled anyway,
 * and a success comes back as a history record plus the field texts after filling.
 */
#include "calculators/calculator_run.h"

#include <utility>

#include "calculators/calculator_inputs.h"

namespace zentivo::calculators {

RunOutcome runCalculation(const CalculatorDescription& calculator, const std::vector<std::string>& fieldTexts,
                          const std::vector<int>& choices, const std::vector<double>& keptList) {
  auto outcome = calculate(calculator, fieldTexts, choices, keptList);
  if (auto* refusal = std::get_if<Refusal>(&outcome)) {
    Calculation filled;
    filled.filledFields = refusal->filledFields;
    return RefusedRun{std::move(*refusal), withFilledFields(fieldTexts, filled)};
  }
  // The record's inputs are read from the texts as typed, not from the texts after filling.
  HistoryRecord record{readInputs(calculator, fieldTexts, choices, keptList),
                       std::move(std::get<Calculation>(outcome))};
  auto shownTexts = withFilledFields(fieldTexts, record.calculation);
  return CalculatedRun{std::move(record), std::move(shownTexts)};
}

}  // namespace zentivo::calculators
