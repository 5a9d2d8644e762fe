/*
 * Builds the amortization schedule of a level-payment loan in two forms from one pass: fixed-width
 * text lines and a worksheet table holding the same figures. A layout only changes the heading,
 * opening, totals and summary formats. Every per-payment row uses the same fixed format.
 * buildLoanSchedule walks the payments in order with a balance rounded to cents, and it adds up
 * the three totals that both the summary lines and the worksheet totals row read. The last payment
 * takes whatever balance is left, so the schedule closes at exactly zero.
 */
#include "financial/loan_schedule.h"

#include "calculators/printf_format.h"
#include "calculators/rounding.h"

namespace zentivo::financial {
namespace {

constexpr const char* kTotalPaymentsLabel = "Total Payments are          ";
constexpr const char* kFinanceChargeLabel = "Total Finance Charge is          ";
constexpr const char* kAmountLabel = "The amount of the loan is calculated as:  ";
constexpr const char* kPaymentLabel = "The calculated payment is  ";
constexpr const char* kEachPayment = " each payment";

// Worksheet cells get unpadded two-decimal text, while the text lines right-align their amounts to
// fixed columns.
std::string cents(double value) { return calculators::formatText("%.2f", {value}); }

}  // namespace

// The rows are a 10-character date and four amounts ending at columns 28, 54,
// 80 and 106: the headings, the opening balance and the totals end there too.
constexpr const char* kHeadings = "%-10s%18s%26s%26s%26s";
// The 10-character date plus a width of 96 puts the opening amount at column 106, under "Balance".
constexpr const char* kOpening = "%s%96.2f";
// "Total" takes 5 characters and a width of 23 reaches column 28. The sums then end at 54 and 80,
// and the Balance column is left empty.
constexpr const char* kTotals = "Total%23.2f%26.2f%26.2f";

LoanScheduleLayout paymentScheduleLayout() {
  return {kHeadings, kOpening, kTotals, "%s%24.2f", "%s%24.2f", "%s%4.2f"};
}

LoanScheduleLayout amountScheduleLayout() {
  // Same headings, opening and totals as the payment layout, but with a trailing space on the
  // totals line and different summary widths.
  return {kHeadings, kOpening, std::string(kTotals) + " ", "%s%30.2f", "%s%22.2f", "%s%.2f"};
}

LoanSchedule buildLoanSchedule(const LoanScheduleInput& input, const LoanScheduleLayout& layout,
                               const std::string& sheetName) {
  LoanSchedule schedule;
  auto& lines = schedule.lines;
  auto& sheet = schedule.worksheet;
  sheet.sheetName = sheetName;
  sheet.headers = {input.periodWord, "Payment", "Interest", "Principal", "Balance"};

  const std::string startText = calculators::formatDate(input.start);
  lines.push_back(calculators::formatText(layout.headingFormat, {input.periodWord, "Payment", "Interest", "Principal", "Balance"}));
  // The opening line shows the amount rounded to cents, the value the walk starts from.
  lines.push_back(calculators::formatText(layout.openingFormat, {startText, calculators::RoundToDecimals(input.amount, 2)}));
  // The worksheet's opening row carries only the date and the balance.
  sheet.rows.push_back({startText, "", "", "", cents(input.amount)});

  // Interest is always figured on a cents balance, so each row's figures are already exact to the
  // cent.
  double balance = calculators::RoundToDecimals(input.amount, 2);
  const double pay = calculators::RoundToDecimals(input.payment, 2);
  calculators::CalendarDate date = input.start;
  // With payments at zero or below, the loop does not run: only the heading, the opening balance
  // and zero totals are produced.
  for (long long k = 1; k <= input.payments; ++k) {
    // For example, a balance of 1000.00 at a rate of 1.5 gives 15.00 interest for the period.
    const double interest = calculators::RoundToDecimals(balance * input.ratePerPeriodPercent * 0.01, 2);
    double principal = 0;
    double paid = 0;
    // Every payment before the last pays exactly the rounded payment, and the rest of it after
    // interest reduces the balance.
    if (k < input.payments) {
      principal = pay - interest;
      balance -= principal;
      paid = pay;
    } else {
      // The last payment clears the balance whatever rounding left over. With 100.03 remaining and
      // 1.00 interest, it pays 101.03, not the level payment.
      principal = balance;
      paid = interest + balance;
      balance = 0;
    }
    schedule.totalPaid += paid;
    schedule.totalInterest += interest;
    schedule.totalPrincipal += principal;
    // The date moves before the row is written, so the first payment is dated monthStep months
    // after the start.
    date = calculators::addMonths(date, input.monthStep);
    lines.push_back(calculators::formatText("%04d/%02d/%02d%18.2f%26.2f%26.2f%26.2f",
                               {date.year, date.month, date.day, paid, interest, principal, balance}));
    sheet.rows.push_back({calculators::formatText("%04d/%02d/%02d", {date.year, date.month, date.day}), cents(paid),
                          cents(interest), cents(principal), cents(balance)});
  }

  lines.push_back(calculators::formatText(layout.totalsFormat, {schedule.totalPaid, schedule.totalInterest, schedule.totalPrincipal}));
  lines.push_back(" ");
  lines.push_back(calculators::formatText(layout.totalPaymentsFormat, {kTotalPaymentsLabel, schedule.totalPaid}));
  lines.push_back(calculators::formatText(layout.financeChargeFormat, {kFinanceChargeLabel, schedule.totalInterest}));
  // The amount line uses the unrounded input, formatted to two decimals by the format string.
  lines.push_back(calculators::formatText(layout.amountFormat, {kAmountLabel, input.amount}));
  lines.push_back(calculators::formatText("%s%.2f %s", {kPaymentLabel, pay, kEachPayment}));

  // The worksheet totals row leaves the Balance cell empty, like the text totals line.
  sheet.rows.push_back({"Total:", cents(schedule.totalPaid), cents(schedule.totalInterest),
                        cents(schedule.totalPrincipal), ""});
  sheet.rows.push_back({"", "", "", "", ""});
  // Pads a summary text to the five header columns so every worksheet row has the same width.
  const auto summaryRow = [](std::string text) { return std::vector<std::string>{std::move(text), "", "", "", ""}; };
  sheet.rows.push_back(summaryRow(calculators::formatText("%s     %40.2f", {kTotalPaymentsLabel, schedule.totalPaid})));
  sheet.rows.push_back(summaryRow(calculators::formatText("%s     %40.2f", {kFinanceChargeLabel, schedule.totalInterest})));
  sheet.rows.push_back(summaryRow(calculators::formatText("%s      %4.2f", {kAmountLabel, input.amount})));
  sheet.rows.push_back(summaryRow(calculators::formatText("%s        %26.2f %s", {kPaymentLabel, pay, kEachPayment})));
  return schedule;
}

}  // namespace zentivo::financial
