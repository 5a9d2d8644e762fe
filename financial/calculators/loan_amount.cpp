// "Calculate Loan Amount": what a level payment repays, with its schedule.
#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/schedule_calculator.h"
#include "financial/loan_schedule.h"
#include "calculators/report_text.h"
#include "calculators/rounding.h"
#include "financial/tvm_formulas.h"
#include "calculators/schedule_limit.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kPayment, kPayments, kRate, kMonths, kStart };
constexpr const char* kSheet = "CalcuAmount";

Outcome compute(const CalculationInputs& in) {
  const double payment = in.number(kPayment);
  const int payments = in.count(kPayments);
  const int months = in.count(kMonths);
  if (auto refusal = refuseLongSchedule(payments)) return *refusal;
  const double rate = in.number(kRate);
  const double periodRate = months * rate / 1200.0;
  const double q = repeatedPower(1.0 + periodRate, payments);
  const double amount = RoundToDecimals((q - 1.0) * payment / q / periodRate, 2);

  Calculation calculation;
  calculation.results = {amount};
  const LoanScheduleInput schedule{amount, months * rate / 12.0, payments, payment, in.date(kStart), months, "period"};
  LoanSchedule built = buildLoanSchedule(schedule, amountScheduleLayout(), kSheet);
  calculation.scheduleLines = std::move(built.lines);
  calculation.worksheet = std::move(built.worksheet);
  return calculation;
}

}  // namespace

CalculatorDescription loanAmountCalculator() {
  CalculatorDescription calculator = scheduleCalculator("loan-amount", "Calculate Loan Amount",
                                                     "Click here to calculate the amount of the loan", kSheet);
  calculator.fields = {amountField("payment", "Payment:"), countField("payments", "Total number of payments:"),
                       rateField("rate", "Annual interest rate:"), monthStepField("months", "Months between payments:"),
                       dateField("start", "Start Time:")};
  calculator.results = {resultField("amount", "The amount of the loan is calculated as:  ", "%.2f", "%s%.2f%s")};
  calculator.compute = compute;
  calculator.scheduleField = kPayments;
  return calculator;
}

}  // namespace zentivo::financial
