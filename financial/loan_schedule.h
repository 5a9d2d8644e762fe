#pragma once
// Amortization schedule of a level-payment loan: one dated line per payment,
// interest rounded to cents, the last payment absorbing all rounding.
#include <string>
#include <vector>

#include "calculators/calendar_date.h"
#include "calculators/calculator.h"

namespace zentivo::financial {

// The summary lines differ between the three loan calculators.
struct LoanScheduleLayout {
  std::string headingFormat;        // period word, "Payment", "Interest", "Principal", "Balance"
  std::string openingFormat;        // start date, amount
  std::string totalsFormat;         // the three sums
  std::string totalPaymentsFormat;  // label, sum of payments
  std::string financeChargeFormat;  // label, sum of interest
  std::string amountFormat;         // label, amount
};

// The schedule dialog of the loan-payment calculator.
LoanScheduleLayout paymentScheduleLayout();
// The lists of the loan-amount and number-of-payments calculators.
LoanScheduleLayout amountScheduleLayout();

struct LoanScheduleInput {
  double amount = 0;
  double ratePerPeriodPercent = 0;  // ρ: interest of a period is balance·ρ·0.01
  long long payments = 0;
  double payment = 0;
  calculators::CalendarDate start;
  int monthStep = 1;
  std::string periodWord;  // "Month", "Quarter", ... or "period"
};

struct LoanSchedule {
  std::vector<std::string> lines;
  calculators::WorksheetTable worksheet;
  double totalPaid = 0;
  double totalInterest = 0;
  double totalPrincipal = 0;
};

LoanSchedule buildLoanSchedule(const LoanScheduleInput& input, const LoanScheduleLayout& layout,
                               const std::string& sheetName);

}  // namespace zentivo::financial
