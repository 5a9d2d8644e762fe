#pragma once
// Calculate, as the generic dialog, the tool dialogs and `zentivo calc` all run it:
// the calculator's checks and computation, the record its history keeps, and the
// field texts once Calculate has filled in the fields it fills.
#include <string>
#include <variant>
#include <vector>

#include "calculators/calculator.h"

namespace zentivo::calculators {

struct CalculatedRun {
  HistoryRecord record;                 // the inputs as typed, and the calculation
  std::vector<std::string> shownTexts;  // the fields after Calculate

  // The report of this calculation; valid while the run lives.
  ReportSource source() const { return {record, shownTexts}; }
};

struct RefusedRun {
  Refusal refusal;
  std::vector<std::string> shownTexts;  // with the fields the refusal filled even so
};

using RunOutcome = std::variant<CalculatedRun, RefusedRun>;

RunOutcome runCalculation(const CalculatorDescription& calculator, const std::vector<std::string>& fieldTexts,
                          const std::vector<int>& choices, const std::vector<double>& keptList = {});

}  // namespace zentivo::calculators
