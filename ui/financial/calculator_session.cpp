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
    {"bond-yield", StateSlot::BondYieldToMaturity},
    {"bond-value", StateSlot::BondEconomicValue},
    {"zero-coupon-yield", StateSlot::ZeroCouponBondYield},
    {"discounted-cash-flow", StateSlot::DiscountedCashFlow},
    {"cash-flow-rate", StateSlot::CashFlowInterestRate},
    {"internal-rate-of-return", StateSlot::InternalRateOfReturn},
    {"payback-time", StateSlot::PaybackTime},
    {"net-present-value", StateSlot::NetPresentValueUnequalSeries},
    {"retained-cost", StateSlot::RetainedCostOfInvestment},
    {"interest-yield-by-days", StateSlot::InterestYieldByDays},
    {"annualized-returns", StateSlot::AnnualizedReturns},
    {"automobile-lease", StateSlot::AutomobileLeaseMonthly},
    {"automobile-lease-front-payment", StateSlot::AutomobileLeaseFrontPayment},
    {"lease-90-percent-test", StateSlot::CapitalOrOperatingLease},
    {"equipment-lease-rate", StateSlot::EquipmentLeaseRate},
    {"mortgage-points", StateSlot::MortgagePoints},
    {"reverse-mortgage", StateSlot::ReverseMortgage},
    {"unpaid-balance", StateSlot::UnpaidBalance},
    {"variable-rate-loan", StateSlot::VariableRateLoan},
    {"loan-payment-series", StateSlot::LoanPaymentsCompoundedSeries},
    {"inflation-annuity", StateSlot::InflationAnnuity},
    {"college-planning", StateSlot::CollegePlanning},
    {"retirement-inflation", StateSlot::RetirementPlanning},
    {"retirement-payment-income", StateSlot::RetirementPaymentIncome},
    {"pension-benefit", StateSlot::PensionBenefit},
    {"retirement-income-monthly", StateSlot::RetirementIncomeMonthlyPayout},
    {"sinking-fund", StateSlot::RetirementSinkingFunds},
    {"inflation-rate", StateSlot::AnnualizedInflation},
    {"business-valuation", StateSlot::BusinessValuation},
    {"single-future-income", StateSlot::SingleFutureIncomeValue},
    {"fixed-rate-mortgage-value", StateSlot::FixedRateMortgageValue},
    {"economic-value-added", StateSlot::EconomicValueAdded},
    {"sales-tax-apportionment", StateSlot::SalesTaxApportionment},
    {"future-value-by-year", StateSlot::FutureValueByYear},
    {"future-value-single", StateSlot::FutureValueSingleInvestment},
    {"future-value-series", StateSlot::FutureValueSeries},
    {"present-value-single", StateSlot::PresentValueSingleInvestment},
    {"savings-goal", StateSlot::AnnualInvestmentForGoal},
    {"savings-accumulated", StateSlot::SavingsAccumulated},
    {"statistics-average", StateSlot::StatisticsAverage},
    {"statistics-regression", StateSlot::StatisticsRegression},
    {"chi-squared", StateSlot::ChiSquared},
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
