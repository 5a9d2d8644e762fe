#include "ui/financial/calculator_session.h"

#include "catalogue/calculator_catalogue.h"
#include "financial/state_record.h"

namespace zentivo::ui::financial {

namespace domain = zentivo::financial;
using catalogue::stateSlotOf;

std::optional<domain::CalculationInputs> loadLastInputs(const settings::StateBlock& block,
                                                        const domain::CalculatorDescription& calculator) {
  const auto slot = stateSlotOf(calculator.id);
  if (!slot || block.isEmpty(*slot)) return std::nullopt;
  const std::size_t size = domain::lastInputsRecordSize(calculator);
  if (size > settings::kStateSlotSize) return std::nullopt;
  const std::string bytes = block.bytes().substr(settings::statePlace(*slot).offset, size);
  return domain::decodeLastInputs(calculator, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void storeLastInputs(settings::StateBlock& block, const domain::CalculatorDescription& calculator,
                     const domain::CalculationInputs& inputs) {
  const auto slot = stateSlotOf(calculator.id);
  if (!slot) return;
  const auto record = domain::encodeLastInputs(calculator, inputs);
  if (record.size() > settings::kStateSlotSize) return;
  // The block is rewritten whole, so every byte outside this slot stays as it was.
  block.clear(*slot);
  std::string bytes = block.bytes();
  bytes.replace(settings::statePlace(*slot).offset, record.size(), std::string(record.begin(), record.end()));
  block = settings::StateBlock::fromBytes(bytes);
}

}  // namespace zentivo::ui::financial
