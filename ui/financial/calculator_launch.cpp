/*
 * Opens one calculator by id, by catalogue entry or by description, and the first two paths end in
 * the third unless the session's layout opener takes the entry. The description overload records
 * the calculator as the one used last and installs a Ctrl+J callback. It also fills an
 * empty-history dialog from the state block, then writes back the inputs of this opening's last
 * Calculate.
 */
#include "ui/financial/calculator_launch.h"

#include "catalogue/calculator_catalogue.h"
#include "calculators/messages.h"
#include "ui/financial/calculator_dialog.h"
#include "ui/financial/calculator_session.h"
#include "ui/financial/user_prompts.h"

namespace zentivo::ui::financial {

int runCalculator(QWidget* parent, CalculatorSession& session, UserPrompts& prompts, std::string_view calculatorId) {
  // A repeat of the last calculator reuses its stored description and field group, so one from
  // outside the catalogue reopens as it was.
  if (session.lastCalculator && session.lastCalculator->id == calculatorId) {
    // Copies, because the call below reassigns these very session fields.
    const auto calculator = *session.lastCalculator;
    const auto fieldGroup = session.lastFieldGroup;
    return runCalculator(parent, session, prompts, calculator, fieldGroup);
  }
  const auto entry = catalogue::findEntry(calculatorId);
  if (!entry) {
    const auto message = calculators::messages::kNotImplemented;
    prompts.showMessage(parent, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    return QDialog::Rejected;
  }
  return runCalculator(parent, session, prompts, *entry);
}

int runCalculator(QWidget* parent, CalculatorSession& session, UserPrompts& prompts, const catalogue::Entry& entry) {
  if (session.openInLayout) return session.openInLayout(parent, prompts, entry);
  return runCalculator(parent, session, prompts, entry.describe());
}

int runCalculator(QWidget* parent, CalculatorSession& session, UserPrompts& prompts,
                  const calculators::CalculatorDescription& calculator, const FieldGroupFactory& fieldGroup) {
  session.lastCalculatorId = calculator.id;
  session.lastCalculator = calculator;
  session.lastFieldGroup = fieldGroup;
  // The session is captured by reference and must outlive the callback; the description and field
  // group are captured by value.
  session.reopenLast = [&session, calculator, fieldGroup](QWidget* owner, UserPrompts& reopenPrompts) {
    return runCalculator(owner, session, reopenPrompts, calculator, fieldGroup);
  };
  auto& history = session.historyOf(calculator.id);
  CCalculatorDialog dialog(calculator, history, prompts, parent, fieldGroup);
  // Only a calculator with no results this run is seeded from the state block.
  if (history.count() == 0) {
    if (const auto inputs = loadLastInputs(session.stateBlock, calculator)) dialog.showInputs(*inputs);
  }
  const int result = dialog.exec();
  // Stored after OK or Cancel alike, provided Calculate ran during this opening.
  if (const auto& inputs = dialog.lastCalculatedInputs()) storeLastInputs(session.stateBlock, calculator, *inputs);
  return result;
}

}  // namespace zentivo::ui::financial
