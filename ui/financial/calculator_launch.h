#pragma once
// Opening one calculator as a modal dialog, with its program-wide history and
// its slot of the state block.
#include <string_view>

#include "calculators/calculator.h"
#include "catalogue/calculator_catalogue.h"
#include "ui/financial/field_group_editor.h"

class QWidget;

namespace zentivo::ui::financial {

struct CalculatorSession;
class UserPrompts;

// QDialog::Accepted when the calculator ended with OK (which closes the sheet);
// the not-implemented message and QDialog::Rejected for an unknown calculator.
int runCalculator(QWidget* parent, CalculatorSession& session, UserPrompts& prompts, std::string_view calculatorId);
// The same for a catalogue entry, in its layout.
int runCalculator(QWidget* parent, CalculatorSession& session, UserPrompts& prompts, const catalogue::Entry& entry);
// The generic dialog for a description, with the field group it shows, if any.
int runCalculator(QWidget* parent, CalculatorSession& session, UserPrompts& prompts,
                  const calculators::CalculatorDescription& calculator,
                  const FieldGroupFactory& fieldGroup = {});

}  // namespace zentivo::ui::financial
