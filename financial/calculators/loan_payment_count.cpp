// "Calculate Number of Loan Payments": how many full payments a loan takes.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "financial/calculators/schedule_calculator.h"
#include "financial/loan_schedule.h"
#include "calculators/messages.h"
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kAmount, kPayment, kRate, kMonths, kStart };
constexpr const char* kSheet = "NumberOfLoanPayments";
constexpr const char* kCountLine = "Total number of payments are:";

// Full payments: the growth of 1 at rate i stays within x = P / (P − i·A).
// Without growth (a zero rate) the count is the plain quotient, where the
// multiplying loop would never end.
std::optional<long long> fullPayments(double amount, double payment, double i) {
  // The bound that the growth of 1 must not pass. For example, amount 1000, payment 100 and i 0.01
  // give x = 100 / 90 ≈ 1.111.
  const double x = payment / (payment - i * amount);
  // Catches a rate of zero, or one too small to change 1.0 in double precision. Only an exact zero
  // gets the quotient (1000 / 300 gives 3); a tiny nonzero rate yields no count.
  if (1.0 + i == 1.0) {
    if (i == 0) return static_cast<long long>(std::floor(amount / payment));
    return std::nullopt;
  }
  // For a negative rate, the function returns −1 when x is below 1 and no count otherwise.
  if (1.0 + i < 1.0) return x < 1.0 ? std::optional<long long>(-1) : std::nullopt;
  double f = 1.0;
  long long c = 0;
  // Counts multiplications until f first exceeds x, so c − 1 is the largest n with (1 + i)^n ≤ x.
  // With 1.01 and x ≈ 1.111, 1.01^10 ≈ 1.1046 and 1.01^11 ≈ 1.1157, so c ends at 11 and the
  // function returns 10.
  while (f <= x) {
    f *= 1.0 + i;
    ++c;
  }
  return c - 1;
}

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double amount = in.number(kAmount);
  const double payment = in.number(kPayment);
  const double rate = in.number(kRate);
  const int months = in.count(kMonths);
  // The annual percentage is turned into a fraction per payment interval; for example, rate 12 and
  // months 1 give 0.01.
  const double i = months * rate / 1200.0;
  // A payment at or below one period's interest never lowers the balance. Refusing it here also
  // keeps payment − i * amount positive before fullPayments divides by it.
  if (payment <= i * amount) return calculators::Refusal{std::string(calculators::messages::kPaymentBelowInterest), kPayment};
  const auto payments = fullPayments(amount, payment, i);
  // When no count is found, the calculation is refused with the same message and focus as a
  // payment that is too low.
  if (!payments) return calculators::Refusal{std::string(calculators::messages::kPaymentBelowInterest), kPayment};
  if (auto refusal = calculators::refuseLongSchedule(static_cast<double>(*payments))) return *refusal;

  calculators::Calculation calculation;
  calculation.results = {static_cast<double>(*payments)};
  // The schedule gets the rate as a percentage per period, the found count, and a date step of
  // months.
  const LoanScheduleInput schedule{amount, months * rate / 12.0, *payments, payment, in.date(kStart), months, "period"};
  LoanSchedule built = buildLoanSchedule(schedule, amountScheduleLayout(), kSheet);
  calculation.scheduleLines = std::move(built.lines);
  // The count line is appended after the schedule's own lines.
  calculation.scheduleLines.push_back(calculators::formatText("%s %16d", {kCountLine, *payments}));
  calculation.worksheet = std::move(built.worksheet);
  return calculation;
}

}  // namespace

calculators::CalculatorDescription loanPaymentCountCalculator() {
  calculators::CalculatorDescription calculator = scheduleCalculator("loan-payment-count", "Calculate Number of Loan Payments",
                                                     "Click here to calculate number of loan payments", kSheet);
  calculator.fields = {calculators::amountField("amount", "Loan Amount:"), calculators::amountField("payment", "Payment:"),
                       calculators::rateField("rate", "Annual interest rate:"), calculators::monthStepField("months", "Months between payments:"),
                       calculators::dateField("start", "Start Time:")};
  calculator.results = {calculators::resultField("payments", kCountLine, "%d", "%s %d%s")};
  calculator.compute = compute;
  calculator.scheduleField = kPayment;
  return calculator;
}

}  // namespace zentivo::financial
