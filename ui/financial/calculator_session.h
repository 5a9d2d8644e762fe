#pragma once
// What the calculator windows keep for the whole run of the program: each
// calculator's five last results, the "Financial 2..." category last chosen, the
// calculator used last (Ctrl+J), and the state block holding the last inputs.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "calculators/calculator.h"
#include "catalogue/calculator_catalogue.h"
#include "calculators/result_history.h"
#include "ui/financial/field_group_editor.h"
#include "settings/state_block.h"

class QWidget;

namespace zentivo::ui::financial {

class UserPrompts;

struct CalculatorSession {
  explicit CalculatorSession(settings::StateBlock& block) : stateBlock(block) {}

  calculators::ResultHistory& historyOf(const std::string& calculatorId) { return histories[calculatorId]; }

  settings::StateBlock& stateBlock;
  std::map<std::string, calculators::ResultHistory, std::less<>> histories;
  int financialTwoCategory = 0;
  std::string lastCalculatorId;  // empty until a calculator was opened
  // The calculator opened last as it was opened (a description outside the
  // catalogues, its field group), so Ctrl+J opens the same dialog again.
  std::optional<calculators::CalculatorDescription> lastCalculator;
  FieldGroupFactory lastFieldGroup;
  // Opens the dialog used last again, whatever page of the sheet it came from
  // (a calculator, a conversion, a shape or a number tool), for Ctrl+J; empty
  // until a dialog was opened. Returns the dialog's result.
  std::function<int(QWidget* parent, UserPrompts& prompts)> reopenLast;
  // Opens a calculator in its layout. The tool pages install the one that knows
  // every layout; without it every calculator opens in the generic dialog.
  std::function<int(QWidget* parent, UserPrompts& prompts, const catalogue::Entry& entry)> openInLayout;
};

// No value for a calculator without a slot or a slot never written.
std::optional<calculators::CalculationInputs> loadLastInputs(
    const settings::StateBlock& block, const calculators::CalculatorDescription& calculator);
void storeLastInputs(settings::StateBlock& block, const calculators::CalculatorDescription& calculator,
                     const calculators::CalculationInputs& inputs);

}  // namespace zentivo::ui::financial
