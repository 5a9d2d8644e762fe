#include "financial/catalogue.h"

#include "financial/calculators/calculators.h"

namespace zentivo::financial {

std::vector<CalculatorDescription> allCalculators() {
  return {loanPaymentCalculator(),          loanPaymentCountCalculator(),   loanAmountCalculator(),
          investmentFutureValueCalculator(), investmentPeriodsCalculator(),  investmentRateCalculator(),
          investmentPresentValueCalculator(), effectiveRateCalculator(),     missingVariableCalculator()};
}

std::optional<CalculatorDescription> findCalculator(std::string_view id) {
  for (auto& calculator : allCalculators()) {
    if (calculator.id == id) return std::move(calculator);
  }
  return std::nullopt;
}

std::vector<PageButton> financialOneButtons() {
  return {{"Calculate Loan Payments", "loan-payment"},
          {"Calculate Number of Loan Payments", "loan-payment-count"},
          {"Calculate Loan Amount", "loan-amount"},
          {"Future Value of an Investment", "investment-future-value"},
          {"Number of Periods Required to Attain an Investment Value", "investment-periods"},
          {"Interest Rate Required to Attain an Investment Value", "investment-rate"},
          {"Initial Investment Required to Attain an Investment Value", "investment-present-value"},
          {"Calculate Effective Interest Rate", "effective-rate"}};
}

namespace {

constexpr const char* kAnnual = "  (annual)";
constexpr const char* kSemiAnnual = "  (semi - annual)";
constexpr const char* kMonthly = "  (monthly)";

}  // namespace

std::vector<Category> financialTwoCategories() {
  return {
      {"Bond Calculations",
       {{"Bonds:Yield To Maturity Or Call Date", kSemiAnnual, ""},
        {"Bonds:Economic Value ", kSemiAnnual, ""},
        {"Zero Coupon Bonds - Yield To Maturity ", kSemiAnnual, ""}}},
      {"Discounted Cash Flow Series",
       {{"Discounted Cash Flow ", "", ""},
        {"Interest Rate of Cash Flow(Loan, Lease, Pension or IRR)  ", "", ""},
        {"Internal Rate of Return Method  ", "", ""},
        {"Payback Time ", "", ""},
        {"Net Present Value - Unequal Series", "", ""}}},
      {"Investment Analysis",
       {{"Retained Cost of Investments(ROI) ", "", ""},
        {"Interest Yield By Days - Single Investment - exact Or simple interest", "", ""},
        {"Total Returns % Converted To Annualized Returns % ", kAnnual, ""}}},
      {"Loan and Leasing Calculations",
       {{"Automobile Lease - Monthly Payments", "", ""},
        {"Automobile Lease -Single Up - Front Payment....Option To Purchase Not Exercised", "", ""},
        {"Capital or Operating Lease? 90% Test - Equal Monthly Payments", "", ""},
        {"The Interest Rate Of An Equipment Lease", "", ""},
        {"Mortgage Points Decision", kMonthly, ""},
        {"Reverse Mortage - Monthly Income", kMonthly, ""},
        {"Unpaid Balance Due On A Loan - Monthly Payments", kMonthly, ""},
        {"Variable Rate Loan - Payment Charge", kMonthly, ""},
        {"Calculate Loan Payments with difference compounded and series", "", ""},
        {"Calculate missing variable", "", "missing-variable"}}},
      {"Inflation, College and Retirement Calculations",
       {{"Inflation Annuity", kAnnual, ""},
        {"Inflation & College Planning", kAnnual, ""},
        {"Inflation & Retirement Planning", kAnnual, ""},
        {"IRA & Annuity Contracts - Plan for Full Payout", "", ""},
        {"Pension Benefit Based on Age of Retirement", kAnnual, ""},
        {"Retirement Income - Monthly Payout", "", ""},
        {"Retirement Planning & Sinking Funds ", "", ""},
        {"Inflation - Annualized Rate of Inflation", "", ""}}},
      {"Business Valuations and Calculations",
       {{"Business Valuation - Recovered Cost Investment", "", ""},
        {"Buy or Sell a Single - Future Income - Valuation", kAnnual, ""},
        {"Buy or Sell a Fixed - Rate Mortgage - Valuation", kMonthly, ""},
        {"Economic Value Added   ", kAnnual, ""},
        {"Sales Tax Apportionment  ", kAnnual, ""}}},
      {"Future Value Calculations",
       {{"Future Value - By Year", "", ""},
        {"Future value - Single Investment - exact Interest or simple Interest", "", ""},
        {"Future value with difference compounded and accumulated", "", ""},
        {"Present value - Single Investment - exact Interest or simple Interest", "", ""}}},
      {"Saving",
       {{"Savings per Year Required to Reach Investment Goal", "", ""},
        {"Savings Accumulated during Investment Program", "", ""}}},
      {"Other Calculators", {{"Hourly Wage Calculator", "", "hourly-wage"}, {"Money Counter", "", "money-counter"}}},
  };
}

}  // namespace zentivo::financial
