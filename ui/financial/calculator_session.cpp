/*
 * Reads and writes a calculator's last inputs in its fixed slot of the state block. A calculator
 * without a slot, an empty slot, or a record larger than a slot yields nothing on load and leaves
 * the block untouched on store.
 */
#include "ui/financial/calculator_session.h"

#include "catalogue/calculator_catalogue.h"
#include "calculators/state_record.h"

namespace zentivo::ui::financial {
using catalogue::stateSlotOf;

std::optional<calculators::CalculationInputs> loadLastInputs(const settings::StateBlock& block,
                                                        const calculators::CalculatorDescription& calculator) {
  const auto slot = stateSlotOf(calculator.id);
  if (!slot || block.isEmpty(*slot)) return std::nullopt;
  const std::size_t size = calculators::lastInputsRecordSize(calculator);
  // The check keeps the read inside this slot, so it never takes bytes from the next one.
  if (size > settings::kStateSlotSize) return std::nullopt;
  const std::string bytes = block.bytes().substr(settings::statePlace(*slot).offset, size);
  return calculators::decodeLastInputs(calculator, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void storeLastInputs(settings::StateBlock& block, const calculators::CalculatorDescription& calculator,
                     const calculators::CalculationInputs& inputs) {
  const auto slot = stateSlotOf(calculator.id);
  if (!slot) return;
  const auto record = calculators::encodeLastInputs(calculator, inputs);
  if (record.size() > settings::kStateSlotSize) return;
  // The block is rewritten whole, so every byte outside this slot stays as it was.
  block.clear(*slot);
  std::string bytes = block.bytes();
  bytes.replace(settings::statePlace(*slot).offset, record.size(), std::string(record.begin(), record.end()));
  block = settings::StateBlock::fromBytes(bytes);
}

}  // namespace zentivo::ui::financial
