#include "ui/financial/calculator_session.h"

#include "financial/state_record.h"

namespace zentivo::ui::financial {
namespace {

namespace domain = zentivo::financial;
using settings::StateSlot;

struct SlotOfCalculator {
  std::string_view calculatorId;
  StateSlot slot;
};

// Calculators of later versions add their row here.
constexpr SlotOfCalculator kSlots[] = {
    {"loan-payment", StateSlot::LoanPayments},
    {"loan-payment-count", StateSlot::NumberOfLoanPayments},
    {"loan-amount", StateSlot::LoanAmount},
    {"investment-future-value", StateSlot::FutureValueOfInvestment},
    {"investment-periods", StateSlot::PeriodsToReachFutureValue},
    {"investment-rate", StateSlot::InterestRateRequired},
    {"investment-present-value", StateSlot::PresentValueRequired},
    {"effective-rate", StateSlot::EffectiveInterestRate},
    {"missing-variable", StateSlot::MissingVariable},
};

}  // namespace

std::optional<StateSlot> stateSlotOf(std::string_view calculatorId) {
  for (const auto& [id, slot] : kSlots) {
    if (id == calculatorId) return slot;
  }
  return std::nullopt;
}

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
