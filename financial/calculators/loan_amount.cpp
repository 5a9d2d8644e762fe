// "Calculate Loan Amount": what a level payment repays, with its schedule.
#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/schedule_calculator.h"
#include "financial/loan_schedule.h"
#include "calculators/report_text.h"
#include "calculators/rounding.h"
#include "financial/tvm_formulas.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

// Indices into the inputs, in the order of calculator.fields set in loanAmountCalculator.
enum Field : std::size_t { kPayment, kPayments, kRate, kMonths, kStart };
constexpr const char* kSheet = "CalcuAmount";

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double payment = in.number(kPayment);
  const int payments = in.count(kPayments);
  const int months = in.count(kMonths);
  // The payment count is tested before any arithmetic, so an overlong count returns the refusal at
  // once.
  if (auto refusal = calculators::refuseLongSchedule(payments)) return *refusal;
  const double rate = in.number(kRate);
  // The annual percentage rate is scaled to one payment interval and made a fraction; for example,
  // rate 12 and months 1 give 0.01.
  const double periodRate = months * rate / 1200.0;
  const double q = repeatedPower(1.0 + periodRate, payments);
  // This is the present value of a level annuity, payment * (q − 1) / (q * r). For example,
  // payment 100, 12 payments and r = 0.01 give q ≈ 1.126825 and an amount of ≈ 1125.51.
  const double amount = calculators::RoundToDecimals((q - 1.0) * payment / q / periodRate, 2);

  calculators::Calculation calculation;
  calculation.results = {amount};
  // The schedule receives the rounded amount, and its rate is given as a percentage per period
  // (months * rate / 12, that is 100 * periodRate), not as a fraction.
  const LoanScheduleInput schedule{amount, months * rate / 12.0, payments, payment, in.date(kStart), months, "period"};
  LoanSchedule built = buildLoanSchedule(schedule, amountScheduleLayout(), kSheet);
  calculation.scheduleLines = std::move(built.lines);
  calculation.worksheet = std::move(built.worksheet);
  return calculation;
}

}  // namespace

calculators::CalculatorDescription loanAmountCalculator() {
  calculators::CalculatorDescription calculator = scheduleCalculator("loan-amount", "Calculate Loan Amount",
                                                     "Click here to calculate the amount of the loan", kSheet);
  calculator.fields = {calculators::amountField("payment", "Payment:"), calculators::countField("payments", "Total number of payments:"),
                       calculators::rateField("rate", "Annual interest rate:"), calculators::monthStepField("months", "Months between payments:"),
                       calculators::dateField("start", "Start Time:")};
  calculator.results = {calculators::resultField("amount", "The amount of the loan is calculated as:  ", "%.2f", "%s%.2f%s")};
  calculator.compute = compute;
  // Names the payments field as the count that sets the number of schedule rows.
  calculator.scheduleField = kPayments;
  return calculator;
}

}  // namespace zentivo::financial
