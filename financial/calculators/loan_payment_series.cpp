// "Calculate Loan Payments with difference compounded and payment series": the
// level payment at any compounding and series, with its schedule.
#include <cmath>

#include "financial/calculators/calculators.h"
#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/printf_format.h"
#include "calculators/rounding.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

// Indices into the inputs, in field order. Choice group 0 is compounding and group 1 is the
// payment series.
enum Field : std::size_t { kRate, kAmount, kYears, kPeriods };

// The period, then four amounts ending under their headings (columns 33, 63, 93, 123).
constexpr const char* kHeadings = "%-6s%27s%30s%30s%30s";
// Uses the same widths as kHeadings, so each figure ends under its heading.
constexpr const char* kRow = "%-6d%27.2f%30.2f%30.2f%30.2f";

// Interest rounded to cents each period; the last period pays what is left.
std::vector<std::string> scheduleOf(double amount, double i, long long periods, double payment) {
  std::vector<std::string> lines;
  lines.push_back(calculators::formatText(kHeadings, {"Period", "Payment", "Interest", "Principal", "Balance"}));
  // Row 0 shows only the opening balance, right-aligned to column 123 (6 + 117).
  lines.push_back(calculators::formatText("%-6d%117.2f", {0, amount}));
  double balance = calculators::RoundToDecimals(amount, 2);
  double totalPaid = 0;
  double totalInterest = 0;
  for (long long k = 1; k <= periods; ++k) {
    // Interest is charged on the current balance and rounded to cents before the principal is
    // taken from the payment.
    const double interest = calculators::RoundToDecimals(balance * i, 2);
    double principal = payment - interest;
    double paid = payment;
    // The final period repays the whole remaining balance plus its interest, so the balance ends
    // at exactly zero despite the rounded payment. That last paid figure can differ from the level
    // payment.
    if (k == periods) {
      principal = balance;
      paid = interest + balance;
    }
    balance = k == periods ? 0.0 : balance - principal;
    totalPaid += paid;
    totalInterest += interest;
    lines.push_back(calculators::formatText(kRow, {static_cast<double>(k), paid, interest, principal, balance}));
  }
  // The totals add each period's paid and interest figures, including the adjusted final period.
  lines.push_back(calculators::formatText("%s%24.2f", {"Total Payments are          ", totalPaid}));
  lines.push_back(calculators::formatText("%s%24.2f", {"Total Finance Charge is          ", totalInterest}));
  lines.push_back(calculators::formatText("%s%4.2f", {"The amount of the loan is calculated as:  ", amount}));
  return lines;
}

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  // The per-payment rate as a fraction, derived from the chosen compounding and the chosen series.
  const double i = seriesRateOf(in, kAllCompounding, kAllSeries, in.number(kRate));
  // The payment count is years times the series' payments per year, plus the extra periods; for
  // example, 2 years of a monthly series plus 3 gives 27.
  const double payments = in.count(kYears) * seriesAt(kAllSeries, in.choice(1)).paymentsPerYear + in.count(kPeriods);
  const double amount = in.number(kAmount);
  const double q = std::pow(1.0 + i, payments);
  // The level payment is A * i * q / (q − 1), rounded to cents. For example, 1000 at i = 0.01 over
  // 12 payments gives q ≈ 1.126825 and a payment of 88.85.
  const double payment = calculators::RoundToDecimals(amount * i * q / (q - 1.0), 2);
  // The count is tested after the payment has been computed but before any schedule lines are
  // built.
  if (auto refusal = calculators::refuseLongSchedule(payments)) return *refusal;
  calculators::Calculation calculation;
  calculation.results = {payment};
  // A zero rate or a zero count makes q − 1 zero, so the payment is not finite and no schedule
  // lines are made.
  if (std::isfinite(payment)) calculation.scheduleLines = scheduleOf(amount, i, static_cast<long long>(payments), payment);
  return calculation;
}

}  // namespace

calculators::CalculatorDescription loanPaymentSeriesCalculator() {
  auto calculator = listingCalculator("loan-payment-series",
                                      "Calculate Loan Payments with difference compounded and payment series",
                                      "Calculate Payments");
  calculator.fields = {calculators::rateField("rate", "Interest Rate (%):"), calculators::amountField("amount", "Borrowed ($):"),
                       calculators::countField("years", "Time in Years:"), calculators::countField("periods", "Time in Periods:")};
  calculator.choiceGroups = {compoundingGroup(kAllCompounding), seriesGroup(kAllSeries)};
  calculator.results = {calculators::resultField("payment", "Payments:", "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  calculator.scheduleField = kYears;
  return calculator;
}

}  // namespace zentivo::financial
