#pragma once
// Where each calculator dialog keeps its last inputs inside the 5000-byte state block at
// the start of initialData.dat.
//
// The first 1412 bytes hold 23 records of an older layout whose sizes are known (56, 56, 4,
// 56, 56, 56, 56, 48, 56, 56, 56, 56, 88, 88, 88, 88, 56, 64, 64, 64, 72, 72, 56 bytes) but
// whose owning dialogs are not. Those bytes are carried through a load and save untouched
// (see legacyRecords()), and every dialog gets a slot of its own in the free space after them.
//
// Each slot is 64 bytes. The comment on each dialog gives its record: doubles first, each at
// an offset that is a multiple of 8, then 32-bit integers; "ymd" is a start date stored as
// three integers year, month, day; "compounding" and "series" are the radio selections 1..5
// and 1..7. All numbers are little-endian. A slot that was never written is all zero.
#include <array>
#include <cstddef>

namespace zentivo::settings {

enum class StateSlot {
  // "Financial 1..." page, in button order.
  LoanPayments,               // amount, rate; length, frequency, length unit, ymd
  NumberOfLoanPayments,       // amount, payment, rate; months between payments, ymd
  LoanAmount,                 // payment, rate; payment count, months between payments, ymd
  FutureValueOfInvestment,    // present value, rate; periods, months per period, ymd
  PeriodsToReachFutureValue,  // present value, future value, rate; months per period, ymd
  InterestRateRequired,       // present value, future value; periods, months per period, ymd
  PresentValueRequired,       // future value, rate; periods, months per period, ymd
  EffectiveInterestRate,      // rate; payment period item
  // "Financial 2..." page, in category and entry order.
  BondYieldToMaturity,            // coupon rate, principal at maturity, market price; years, months, days
  BondEconomicValue,              // current yield, coupon rate, par value; years, months, days
  ZeroCouponBondYield,            // par value, market price; years, months, days
  DiscountedCashFlow,             // rate, payment, time; compounding, series
  CashFlowInterestRate,           // cost basis, payment, time; compounding, series
  InternalRateOfReturn,           // cost, payment, time, residual value; compounding, series
  PaybackTime,                    // cost basis, payment, time, rate; compounding, series
  NetPresentValueUnequalSeries,   // rate, time, period number, cash flow; compounding, series
  RetainedCostOfInvestment,       // payment, balance, time; compounding, series
  InterestYieldByDays,            // rate, investment; years, months, days, exact or simple, compounding
  AnnualizedReturns,              // total returns; years, months, days, compounding
  AutomobileLeaseMonthly,         // term, payments in advance, option, payment, down payment, cost, fees; check box
  AutomobileLeaseFrontPayment,    // term, payments in advance, option, up-front payment, down payment, cost, fees
  CapitalOrOperatingLease,        // cost, down payment, term, payment, buyout, borrowing rate; compounding
  EquipmentLeaseRate,             // cost, term, payments in advance, buyout, down payment, payment; restocking fee
  MortgagePoints,                 // loan amount, rate, periods, points; compounding
  ReverseMortgage,                // rate, years, amount due; compounding
  UnpaidBalance,                  // payment, periods remaining, rate
  VariableRateLoan,               // balance, rate; length, length unit, frequency
  LoanPaymentsCompoundedSeries,   // rate, borrowed, years, periods; compounding, series
  MissingVariable,                // payment, rate, principal; years, months, chosen field
  InflationAnnuity,               // years before, years of income, income, inflation before, after, return
  CollegePlanning,                // inflation rate, cost now, years
  RetirementPlanning,             // inflation rate, income now, years
  RetirementPaymentIncome,        // age, life expectancy, balance, rate; compounding, series
  PensionBenefit,                 // first age, life expectancy, balance, increase, rate
  RetirementIncomeMonthlyPayout,  // years until, years of income, income, rate before, rate after; compounding, series
  RetirementSinkingFunds,         // rate, years, future value; compounding, series
  AnnualizedInflation,            // earlier index, later index; years, months, days
  BusinessValuation,              // rate, time, period number, cash flow; compounding, series
  SingleFutureIncomeValue,        // rate, future income; years, months, days, compounding
  FixedRateMortgageValue,         // payment, months remaining, rate
  EconomicValueAdded,             // assets, liabilities, cost of capital, operating income, taxes
  SalesTaxApportionment,          // lower rate, higher rate, sales, taxes
  FutureValueByYear,              // present value, years, rate
  FutureValueSingleInvestment,    // rate, investment; years, months, days, exact or simple, compounding
  FutureValueSeries,              // rate, payment, years, periods; compounding, series
  PresentValueSingleInvestment,   // rate, future amount; years, months, days, exact or simple, compounding
  AnnualInvestmentForGoal,        // goal, years, rate; ymd
  SavingsAccumulated,             // investment, years, rate; ymd, beginning or end of year
  HourlyWage,                     // gross pay; hours per week, pay frequency
  MoneyCounter,                   // eleven counts, pennies to 100 dollars
  // "Statistical ..." page; the samples themselves are kept only while the dialog is open.
  StatisticsAverage,     // sample count, six check boxes
  StatisticsRegression,  // prediction input; sample count, three check boxes, predict from X or Y
  ChiSquared,            // group A successes and failures, group B successes and failures
  BreakEven,             // fixed costs, price, variable cost, target profit
};

inline constexpr std::size_t kStateSlotCount = static_cast<std::size_t>(StateSlot::BreakEven) + 1;
inline constexpr std::size_t kStateBlockSize = 5000;
inline constexpr std::size_t kStateSlotSize = 64;

struct StatePlace {
  std::size_t offset;
  std::size_t size;
};

// The bytes of the older records, in file order.
inline constexpr std::array<std::size_t, 23> kLegacyRecordSizes = {56, 56, 4,  56, 56, 56, 56, 48, 56, 56, 56, 56,
                                                                   88, 88, 88, 88, 56, 64, 64, 64, 72, 72, 56};

constexpr std::size_t legacyRecordsEnd() {
  std::size_t end = 0;
  for (std::size_t size : kLegacyRecordSizes) end += size;
  return end;
}

constexpr std::array<StatePlace, kLegacyRecordSizes.size()> legacyRecords() {
  std::array<StatePlace, kLegacyRecordSizes.size()> places{};
  std::size_t offset = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i] = {offset, kLegacyRecordSizes[i]};
    offset += kLegacyRecordSizes[i];
  }
  return places;
}

constexpr StatePlace statePlace(StateSlot slot) {
  return {legacyRecordsEnd() + static_cast<std::size_t>(slot) * kStateSlotSize, kStateSlotSize};
}

static_assert(legacyRecordsEnd() == 1412);
static_assert(statePlace(StateSlot::BreakEven).offset + kStateSlotSize <= kStateBlockSize,
              "every slot must lie inside the state block");

}  // namespace zentivo::settings
