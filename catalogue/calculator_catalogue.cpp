#include "catalogue/calculator_catalogue.h"

#include "financial/catalogue.h"
#include "tools/numbers/number_tool_calculators.h"
#include "tools/statistics/statistics_calculators.h"
#include "tools/tool_calculators.h"

namespace zentivo::catalogue {
namespace {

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

std::vector<calculators::CalculatorDescription> allCalculators() {
  auto all = financial::allCalculators();
  for (auto& calculator : tools::toolCalculators()) all.push_back(std::move(calculator));
  for (auto& calculator : tools::statisticsCalculators()) all.push_back(std::move(calculator));
  for (auto& calculator : tools::numberToolCalculators()) all.push_back(std::move(calculator));
  return all;
}

std::optional<calculators::CalculatorDescription> findCalculator(std::string_view id) {
  if (auto calculator = financial::findCalculator(id)) return calculator;
  if (auto calculator = tools::findToolCalculator(id)) return calculator;
  for (auto& calculator : allCalculators()) {
    if (calculator.id == id) return std::move(calculator);
  }
  return std::nullopt;
}

std::optional<StateSlot> stateSlotOf(std::string_view calculatorId) {
  for (const auto& [id, slot] : kSlots) {
    if (id == calculatorId) return slot;
  }
  return std::nullopt;
}

}  // namespace zentivo::catalogue
