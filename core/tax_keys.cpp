// The TAX key: adds every enabled tax of the table, read afresh at each press, to the
// price on display.
#include "core/calculator_texts.h"
#include "core/engine.h"
#include "core/number_format.h"

namespace zentivo::core {
namespace {

// "%s ( %s%% ) TAX is:" with the name and the rate as stored, then three blanks.
std::string taxLineLabel(const TaxRecord& record) {
  return record.name + " ( " + record.rateText + "% ) TAX is:" + "   ";
}

}  // namespace

void CalculatorEngine::taxKey() {
  equalsCount_ = 0;
  normaliseAutomaticDecimal();
  // The price is what the display shows: after an operator key the entry is already
  // empty while the display still holds the result.
  if (tape_.liveLine().empty()) tape_.replaceLiveLine({.value = display_, .noRounding = true}, tapeContext());
  tape_.breakLiveLine();
  pending_ = PendingOp::Tax;

  const double price = readShownNumber(display_);
  const TaxTable table = taxTable_ ? taxTable_() : TaxTable{};
  double total = price;
  for (const auto& [index, record] : table.entries) {
    if (!record.enabled || record.name.empty()) continue;
    const double base = record.onTopOfTaxes ? total : price;
    // Each tax is rounded to the display before it is added.
    const std::string tax = format(readNumber(record.rateText) * 0.01 * base);
    total += readShownNumber(tax);
    tape_.replaceLiveLine({.value = tax, .label = taxLineLabel(record)}, tapeContext());
    if (index != table.declaredCount) tape_.lineBreak();
  }

  entry_ = format(total);
  showEntry();
  tape_.commitSeparator();
  tape_.commitLine({.value = entry_, .label = std::string(texts::kTotalWithTax) + "   ", .print = true}, tapeContext());
  tape_.lineBreak();

  expectNewNumber();
  point_ = false;
  pending_ = PendingOp::None;
  restartItemCounter();
}

}  // namespace zentivo::core
