/*
 * Builds every calculator description afresh on each call and gives the two page layouts that
 * reach them by id. allCalculators runs each builder in turn, findCalculator scans that fresh list
 * for an id, and financialOneButtons and financialTwoCategories pair the text shown on each page
 * with the id of the calculator it opens. The ids written in the page tables must equal the ids
 * the builders set, or findCalculator returns nullopt for that entry. Nothing is cached, so each
 * lookup pays for building the whole list.
 */
#include "financial/catalogue.h"

#include "financial/calculators/calculators.h"
#include "financial/framework_names.h"

namespace zentivo::financial {

// The order here is the order findCalculator searches. When two descriptions share an id, the
// first one listed wins.
std::vector<CalculatorDescription> allCalculators() {
  return {loanPaymentCalculator(),          loanPaymentCountCalculator(),   loanAmountCalculator(),
          investmentFutureValueCalculator(), investmentPeriodsCalculator(),  investmentRateCalculator(),
          investmentPresentValueCalculator(), effectiveRateCalculator(),     missingVariableCalculator(),
          bondYieldCalculator(),
          bondValueCalculator(),
          zeroCouponYieldCalculator(),
          discountedCashFlowCalculator(),
          cashFlowRateCalculator(),
          internalRateOfReturnCalculator(),
          paybackTimeCalculator(),
          netPresentValueCalculator(),
          retainedCostCalculator(),
          interestYieldByDaysCalculator(),
          annualizedReturnsCalculator(),
          automobileLeaseCalculator(),
          automobileLeaseFrontPaymentCalculator(),
          leaseNinetyPercentTestCalculator(),
          equipmentLeaseRateCalculator(),
          mortgagePointsCalculator(),
          reverseMortgageCalculator(),
          unpaidBalanceCalculator(),
          variableRateLoanCalculator(),
          loanPaymentSeriesCalculator(),
          inflationAnnuityCalculator(),
          collegePlanningCalculator(),
          retirementInflationCalculator(),
          retirementPaymentIncomeCalculator(),
          pensionBenefitCalculator(),
          retirementIncomeMonthlyCalculator(),
          sinkingFundCalculator(),
          inflationRateCalculator(),
          businessValuationCalculator(),
          singleFutureIncomeCalculator(),
          fixedRateMortgageValueCalculator(),
          economicValueAddedCalculator(),
          salesTaxApportionmentCalculator(),
          futureValueByYearCalculator(),
          futureValueSingleCalculator(),
          futureValueSeriesCalculator(),
          presentValueSingleCalculator(),
          savingsGoalCalculator(),
          savingsAccumulatedCalculator()};
}

// Each call builds the full list again, then compares ids one by one. The match is moved out of
// the temporary vector, which stays alive for the whole loop, so moving one element out is sound.
// An unknown id gives std::nullopt rather than a default calculator.
std::optional<CalculatorDescription> findCalculator(std::string_view id) {
  for (auto& calculator : allCalculators()) {
    if (calculator.id == id) return std::move(calculator);
  }
  return std::nullopt;
}

// Each button is {caption, calculator id}, in the order the buttons appear on the page.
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

// CategoryEntry::text joins these directly to a title. For example, "Mortgage Points Decision"
// with kMonthly shows as "Mortgage Points Decision  (monthly)", which is why each suffix starts
// with two spaces.
constexpr const char* kAnnual = "  (annual)";
constexpr const char* kSemiAnnual = "  (semi - annual)";
constexpr const char* kMonthly = "  (monthly)";

}  // namespace

// Categories and their entries are listed in page order. Titles are shown exactly as written,
// trailing spaces included, because text() only concatenates. An empty suffix shows the title
// alone.
std::vector<Category> financialTwoCategories() {
  return {
      {"Bond Calculations",
       {{"Bonds:Yield To Maturity Or Call Date", kSemiAnnual, "bond-yield"},
        {"Bonds:Economic Value ", kSemiAnnual, "bond-value"},
        {"Zero Coupon Bonds - Yield To Maturity ", kSemiAnnual, "zero-coupon-yield"}}},
      {"Discounted Cash Flow Series",
       {{"Discounted Cash Flow ", "", "discounted-cash-flow"},
        {"Interest Rate of Cash Flow(Loan, Lease, Pension or IRR)  ", "", "cash-flow-rate"},
        {"Internal Rate of Return Method  ", "", "internal-rate-of-return"},
        {"Payback Time ", "", "payback-time"},
        {"Net Present Value - Unequal Series", "", "net-present-value"}}},
      {"Investment Analysis",
       {{"Retained Cost of Investments(ROI) ", "", "retained-cost"},
        {"Interest Yield By Days - Single Investment - exact Or simple interest", "", "interest-yield-by-days"},
        {"Total Returns % Converted To Annualized Returns % ", kAnnual, "annualized-returns"}}},
      {"Loan and Leasing Calculations",
       {{"Automobile Lease - Monthly Payments", "", "automobile-lease"},
        {"Automobile Lease -Single Up - Front Payment....Option To Purchase Not Exercised", "", "automobile-lease-front-payment"},
        {"Capital or Operating Lease? 90% Test - Equal Monthly Payments", "", "lease-90-percent-test"},
        {"The Interest Rate Of An Equipment Lease", "", "equipment-lease-rate"},
        {"Mortgage Points Decision", kMonthly, "mortgage-points"},
        {"Reverse Mortage - Monthly Income", kMonthly, "reverse-mortgage"},
        {"Unpaid Balance Due On A Loan - Monthly Payments", kMonthly, "unpaid-balance"},
        {"Variable Rate Loan - Payment Charge", kMonthly, "variable-rate-loan"},
        {"Calculate Loan Payments with difference compounded and series", "", "loan-payment-series"},
        {"Calculate missing variable", "", "missing-variable"}}},
      {"Inflation, College and Retirement Calculations",
       {{"Inflation Annuity", kAnnual, "inflation-annuity"},
        {"Inflation & College Planning", kAnnual, "college-planning"},
        {"Inflation & Retirement Planning", kAnnual, "retirement-inflation"},
        {"IRA & Annuity Contracts - Plan for Full Payout", "", "retirement-payment-income"},
        {"Pension Benefit Based on Age of Retirement", kAnnual, "pension-benefit"},
        {"Retirement Income - Monthly Payout", "", "retirement-income-monthly"},
        {"Retirement Planning & Sinking Funds ", "", "sinking-fund"},
        {"Inflation - Annualized Rate of Inflation", "", "inflation-rate"}}},
      {"Business Valuations and Calculations",
       {{"Business Valuation - Recovered Cost Investment", "", "business-valuation"},
        {"Buy or Sell a Single - Future Income - Valuation", kAnnual, "single-future-income"},
        {"Buy or Sell a Fixed - Rate Mortgage - Valuation", kMonthly, "fixed-rate-mortgage-value"},
        {"Economic Value Added   ", kAnnual, "economic-value-added"},
        {"Sales Tax Apportionment  ", kAnnual, "sales-tax-apportionment"}}},
      {"Future Value Calculations",
       {{"Future Value - By Year", "", "future-value-by-year"},
        {"Future value - Single Investment - exact Interest or simple Interest", "", "future-value-single"},
        {"Future value with difference compounded and accumulated", "", "future-value-series"},
        {"Present value - Single Investment - exact Interest or simple Interest", "", "present-value-single"}}},
      {"Saving",
       {{"Savings per Year Required to Reach Investment Goal", "", "savings-goal"},
        {"Savings Accumulated during Investment Program", "", "savings-accumulated"}}},
      {"Other Calculators", {{"Hourly Wage Calculator", "", "hourly-wage"}, {"Money Counter", "", "money-counter"}}},
  };
}

}  // namespace zentivo::financial
