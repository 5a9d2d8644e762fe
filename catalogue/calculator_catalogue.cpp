/*
 * Holds the suite's calculators as one ordered list of entries, each pairing an id with its sheet
 * placement, a describe function, an optional state slot and a layout. financialEntries lists the
 * financial calculators on the first and second financial pages, and otherEntries adds the unit,
 * weather, shape, statistics, number-tool and time calculators, generating one entry per unit
 * table and per shape. entries joins the two, and every lookup rebuilds that list and scans it, so
 * the list's order alone decides button order, category order and which calculator a shared button
 * opens first.
 */
#include "catalogue/calculator_catalogue.h"

#include <algorithm>
#include <utility>

#include "financial/calculators/calculators.h"
#include "tools/numbers/number_tool_calculators.h"
#include "tools/shapes.h"
#include "tools/statistics/statistics_calculators.h"
#include "tools/tool_calculators.h"
#include "tools/unit_tables.h"

namespace zentivo::catalogue {
namespace {

using settings::StateSlot;

// A Financial 1 entry has no category and, its text being unique on that page, a button of its
// own.
Placement one(std::string text) { return {Page::FinancialOne, "", std::move(text)}; }
// A Financial 2 entry names the category financialTwoCategories files it under; the category's
// first entry fixes its place in that list.
Placement two(std::string category, std::string text) {
  return {Page::FinancialTwo, std::move(category), std::move(text)};
}
// Entries of the other pages have no category and share a button with any entry of the same page
// and text.
Placement on(Page page, std::string text) { return {page, "", std::move(text)}; }

// Wraps a number tool as a describe function. The lambda holds the string_view, so the characters
// it views must live as long as the entry; the literals passed below do. The result of
// numberToolCalculator is dereferenced, so every id given must be one it knows.
std::function<calculators::CalculatorDescription()> numberTool(std::string_view id) {
  return [id] { return *tools::numberToolCalculator(id); };
}

// Every financial entry has a state slot and no layout, so each uses the default Fields dialog.
// The eight one() entries, in this order, are the eight Financial 1 buttons; the forty-one two()
// entries fill eight categories in order of first appearance, Bond Calculations first and Saving
// last.
std::vector<Entry> financialEntries() {
  return {
      {"loan-payment", one("Calculate Loan Payments"), financial::loanPaymentCalculator, StateSlot::LoanPayments},
      {"loan-payment-count", one("Calculate Number of Loan Payments"), financial::loanPaymentCountCalculator, StateSlot::NumberOfLoanPayments},
      {"loan-amount", one("Calculate Loan Amount"), financial::loanAmountCalculator, StateSlot::LoanAmount},
      {"investment-future-value", one("Future Value of an Investment"), financial::investmentFutureValueCalculator, StateSlot::FutureValueOfInvestment},
      {"investment-periods", one("Number of Periods Required to Attain an Investment Value"), financial::investmentPeriodsCalculator, StateSlot::PeriodsToReachFutureValue},
      {"investment-rate", one("Interest Rate Required to Attain an Investment Value"), financial::investmentRateCalculator, StateSlot::InterestRateRequired},
      {"investment-present-value", one("Initial Investment Required to Attain an Investment Value"), financial::investmentPresentValueCalculator, StateSlot::PresentValueRequired},
      {"effective-rate", one("Calculate Effective Interest Rate"), financial::effectiveRateCalculator, StateSlot::EffectiveInterestRate},
      {"bond-yield", two("Bond Calculations", "Bonds:Yield To Maturity Or Call Date  (semi - annual)"), financial::bondYieldCalculator, StateSlot::BondYieldToMaturity},
      {"bond-value", two("Bond Calculations", "Bonds:Economic Value   (semi - annual)"), financial::bondValueCalculator, StateSlot::BondEconomicValue},
      {"zero-coupon-yield", two("Bond Calculations", "Zero Coupon Bonds - Yield To Maturity   (semi - annual)"), financial::zeroCouponYieldCalculator, StateSlot::ZeroCouponBondYield},
      {"discounted-cash-flow", two("Discounted Cash Flow Series", "Discounted Cash Flow "), financial::discountedCashFlowCalculator, StateSlot::DiscountedCashFlow},
      {"cash-flow-rate", two("Discounted Cash Flow Series", "Interest Rate of Cash Flow(Loan, Lease, Pension or IRR)  "), financial::cashFlowRateCalculator, StateSlot::CashFlowInterestRate},
      {"internal-rate-of-return", two("Discounted Cash Flow Series", "Internal Rate of Return Method  "), financial::internalRateOfReturnCalculator, StateSlot::InternalRateOfReturn},
      {"payback-time", two("Discounted Cash Flow Series", "Payback Time "), financial::paybackTimeCalculator, StateSlot::PaybackTime},
      {"net-present-value", two("Discounted Cash Flow Series", "Net Present Value - Unequal Series"), financial::netPresentValueCalculator, StateSlot::NetPresentValueUnequalSeries},
      {"retained-cost", two("Investment Analysis", "Retained Cost of Investments(ROI) "), financial::retainedCostCalculator, StateSlot::RetainedCostOfInvestment},
      {"interest-yield-by-days", two("Investment Analysis", "Interest Yield By Days - Single Investment - exact Or simple interest"), financial::interestYieldByDaysCalculator, StateSlot::InterestYieldByDays},
      {"annualized-returns", two("Investment Analysis", "Total Returns % Converted To Annualized Returns %   (annual)"), financial::annualizedReturnsCalculator, StateSlot::AnnualizedReturns},
      {"automobile-lease", two("Loan and Leasing Calculations", "Automobile Lease - Monthly Payments"), financial::automobileLeaseCalculator, StateSlot::AutomobileLeaseMonthly},
      {"automobile-lease-front-payment", two("Loan and Leasing Calculations", "Automobile Lease -Single Up - Front Payment....Option To Purchase Not Exercised"), financial::automobileLeaseFrontPaymentCalculator, StateSlot::AutomobileLeaseFrontPayment},
      {"lease-90-percent-test", two("Loan and Leasing Calculations", "Capital or Operating Lease? 90% Test - Equal Monthly Payments"), financial::leaseNinetyPercentTestCalculator, StateSlot::CapitalOrOperatingLease},
      {"equipment-lease-rate", two("Loan and Leasing Calculations", "The Interest Rate Of An Equipment Lease"), financial::equipmentLeaseRateCalculator, StateSlot::EquipmentLeaseRate},
      {"mortgage-points", two("Loan and Leasing Calculations", "Mortgage Points Decision  (monthly)"), financial::mortgagePointsCalculator, StateSlot::MortgagePoints},
      {"reverse-mortgage", two("Loan and Leasing Calculations", "Reverse Mortage - Monthly Income  (monthly)"), financial::reverseMortgageCalculator, StateSlot::ReverseMortgage},
      {"unpaid-balance", two("Loan and Leasing Calculations", "Unpaid Balance Due On A Loan - Monthly Payments  (monthly)"), financial::unpaidBalanceCalculator, StateSlot::UnpaidBalance},
      {"variable-rate-loan", two("Loan and Leasing Calculations", "Variable Rate Loan - Payment Charge  (monthly)"), financial::variableRateLoanCalculator, StateSlot::VariableRateLoan},
      {"loan-payment-series", two("Loan and Leasing Calculations", "Calculate Loan Payments with difference compounded and series"), financial::loanPaymentSeriesCalculator, StateSlot::LoanPaymentsCompoundedSeries},
      {"missing-variable", two("Loan and Leasing Calculations", "Calculate missing variable"), financial::missingVariableCalculator, StateSlot::MissingVariable},
      {"inflation-annuity", two("Inflation, College and Retirement Calculations", "Inflation Annuity  (annual)"), financial::inflationAnnuityCalculator, StateSlot::InflationAnnuity},
      {"college-planning", two("Inflation, College and Retirement Calculations", "Inflation & College Planning  (annual)"), financial::collegePlanningCalculator, StateSlot::CollegePlanning},
      {"retirement-inflation", two("Inflation, College and Retirement Calculations", "Inflation & Retirement Planning  (annual)"), financial::retirementInflationCalculator, StateSlot::RetirementPlanning},
      {"retirement-payment-income", two("Inflation, College and Retirement Calculations", "IRA & Annuity Contracts - Plan for Full Payout"), financial::retirementPaymentIncomeCalculator, StateSlot::RetirementPaymentIncome},
      {"pension-benefit", two("Inflation, College and Retirement Calculations", "Pension Benefit Based on Age of Retirement  (annual)"), financial::pensionBenefitCalculator, StateSlot::PensionBenefit},
      {"retirement-income-monthly", two("Inflation, College and Retirement Calculations", "Retirement Income - Monthly Payout"), financial::retirementIncomeMonthlyCalculator, StateSlot::RetirementIncomeMonthlyPayout},
      {"sinking-fund", two("Inflation, College and Retirement Calculations", "Retirement Planning & Sinking Funds "), financial::sinkingFundCalculator, StateSlot::RetirementSinkingFunds},
      {"inflation-rate", two("Inflation, College and Retirement Calculations", "Inflation - Annualized Rate of Inflation"), financial::inflationRateCalculator, StateSlot::AnnualizedInflation},
      {"business-valuation", two("Business Valuations and Calculations", "Business Valuation - Recovered Cost Investment"), financial::businessValuationCalculator, StateSlot::BusinessValuation},
      {"single-future-income", two("Business Valuations and Calculations", "Buy or Sell a Single - Future Income - Valuation  (annual)"), financial::singleFutureIncomeCalculator, StateSlot::SingleFutureIncomeValue},
      {"fixed-rate-mortgage-value", two("Business Valuations and Calculations", "Buy or Sell a Fixed - Rate Mortgage - Valuation  (monthly)"), financial::fixedRateMortgageValueCalculator, StateSlot::FixedRateMortgageValue},
      {"economic-value-added", two("Business Valuations and Calculations", "Economic Value Added     (annual)"), financial::economicValueAddedCalculator, StateSlot::EconomicValueAdded},
      {"sales-tax-apportionment", two("Business Valuations and Calculations", "Sales Tax Apportionment    (annual)"), financial::salesTaxApportionmentCalculator, StateSlot::SalesTaxApportionment},
      {"break-even", two("Business Valuations and Calculations", "Break-Even Analysis - Units and Sales"), financial::breakEvenCalculator, StateSlot::BreakEven},
      {"future-value-by-year", two("Future Value Calculations", "Future Value - By Year"), financial::futureValueByYearCalculator, StateSlot::FutureValueByYear},
      {"future-value-single", two("Future Value Calculations", "Future value - Single Investment - exact Interest or simple Interest"), financial::futureValueSingleCalculator, StateSlot::FutureValueSingleInvestment},
      {"future-value-series", two("Future Value Calculations", "Future value with difference compounded and accumulated"), financial::futureValueSeriesCalculator, StateSlot::FutureValueSeries},
      {"present-value-single", two("Future Value Calculations", "Present value - Single Investment - exact Interest or simple Interest"), financial::presentValueSingleCalculator, StateSlot::PresentValueSingleInvestment},
      {"savings-goal", two("Saving", "Savings per Year Required to Reach Investment Goal"), financial::savingsGoalCalculator, StateSlot::AnnualInvestmentForGoal},
      {"savings-accumulated", two("Saving", "Savings Accumulated during Investment Program"), financial::savingsAccumulatedCalculator, StateSlot::SavingsAccumulated},
  };
}

std::vector<Entry> otherEntries() {
  // Texts used by more than one entry are kept in constants so those entries match exactly;
  // pageButtons groups by exact text, so wind chill and heat index share one button, as do the two
  // prime, three random and two Fibonacci tools.
  constexpr const char* kWeather = "Calculate Wind Chill and Heat Index Temperatures";
  constexpr const char* kPrimes = "Calculate or Verify Prime Numbers...";
  constexpr const char* kRandom = "Generate Random Numbers...";
  constexpr const char* kFibonacci = "Generate Fibonacci Series...";
  constexpr const char* kOther = "Other Calculators";
  // These three come before the unit tables, so on Unit Conversions the temperature button is
  // first and the weather button second.
  std::vector<Entry> entries{
      {"convert-temperature", on(Page::UnitConversions, "Convert Temperatures (F <--> C)"), tools::temperatureCalculator,
       std::nullopt, Layout::Temperature},
      {"wind-chill", on(Page::UnitConversions, kWeather), tools::windChillCalculator, std::nullopt,
       Layout::WeatherIndices},
      {"heat-index", on(Page::UnitConversions, kWeather), tools::heatIndexCalculator, std::nullopt,
       Layout::WeatherIndices},
  };
  // One entry per unit table, with id "convert-" plus the table's id and the table's own button
  // text. The lambda captures the table by reference, so the element unitTables yields must stay
  // alive as long as the entry's describe may be called.
  for (const auto& table : tools::unitTables()) {
    entries.push_back({"convert-" + table.id, on(Page::UnitConversions, table.buttonText),
                       [&table] { return tools::unitCalculator(table); }, std::nullopt, Layout::UnitTable});
  }
  // "&&" shows one "&" on a button.
  for (const auto& shape : tools::shapes()) {
    // Every shape shares one button text, so the Geometric page has a single button opening the
    // shapes in the order tools::shapes gives them; the lambda captures each shape by reference,
    // as with the unit tables.
    entries.push_back({"shape-" + shape.id, on(Page::Geometric, "Area && Volume of Common Shapes"),
                       [&shape] { return tools::shapeCalculator(shape); }, std::nullopt, Layout::Shapes});
  }
  // Hourly wage and money counter go on Financial 2 under "Other Calculators"; since they come
  // after all financial entries, that category is listed last. The two time entries have empty
  // text and are shown by the Time page's own layout. Among these entries only average, regression
  // and chi-squared keep their inputs in a state slot.
  const Entry rest[] = {
      {"hourly-wage", two(kOther, "Hourly Wage Calculator"), tools::hourlyWageCalculator, std::nullopt},
      {"money-counter", two(kOther, "Money Counter"), tools::moneyCounterCalculator, std::nullopt},
      {"time-elapsed", on(Page::Time, ""), tools::elapsedTimeCalculator, std::nullopt, Layout::TimePage},
      {"time-convert", on(Page::Time, ""), tools::convertTimeCalculator, std::nullopt, Layout::TimePage},
      {"statistics-average", on(Page::Statistical, "Calculate Averages, Standard Deviations"),
       tools::averageCalculator, StateSlot::StatisticsAverage, Layout::AverageSamples},
      {"statistics-regression", on(Page::Statistical, "Calculate Correlation Coefficient"),
       tools::regressionCalculator, StateSlot::StatisticsRegression, Layout::RegressionSamples},
      {"chi-squared", on(Page::Statistical, "Chi- Squared Statistical Analysis"), tools::chiSquaredCalculator,
       StateSlot::ChiSquared},
      {"prime-check", on(Page::Mathematical, kPrimes), numberTool("prime-check"), std::nullopt, Layout::PrimeNumbers},
      {"prime-list", on(Page::Mathematical, kPrimes), numberTool("prime-list"), std::nullopt, Layout::PrimeNumbers},
      {"random-number", on(Page::Mathematical, kRandom), numberTool("random-number"), std::nullopt,
       Layout::RandomNumbers},
      {"random-digit", on(Page::Mathematical, kRandom), numberTool("random-digit"), std::nullopt,
       Layout::RandomNumbers},
      {"random-list", on(Page::Mathematical, kRandom), numberTool("random-list"), std::nullopt, Layout::RandomNumbers},
      {"fibonacci-number", on(Page::Mathematical, kFibonacci), numberTool("fibonacci-number"), std::nullopt,
       Layout::FibonacciNumbers},
      {"fibonacci-list", on(Page::Mathematical, kFibonacci), numberTool("fibonacci-list"), std::nullopt,
       Layout::FibonacciNumbers},
      {"arithmetic-series", on(Page::Mathematical, "Arithmetic Series..."), numberTool("arithmetic-series"),
       std::nullopt, Layout::ArithmeticSeries},
  };
  // Copied in array order, so these entries follow the shapes.
  for (const auto& entry : rest) entries.push_back(entry);
  return entries;
}

}  // namespace

// Builds the full list afresh on each call: financial entries first, then the rest.
std::vector<Entry> entries() {
  auto all = financialEntries();
  // The entries are moved out of the temporary list otherEntries returns.
  for (auto& entry : otherEntries()) all.push_back(std::move(entry));
  return all;
}

// Scans a freshly built list and returns the first entry with the id, moved out of that list
// before it is destroyed; an unknown id gives nullopt.
std::optional<Entry> findEntry(std::string_view id) {
  for (auto& entry : entries()) {
    if (entry.id == id) return std::move(entry);
  }
  return std::nullopt;
}

// Calls every entry's describe, so each description is built anew on each call.
std::vector<calculators::CalculatorDescription> allCalculators() {
  std::vector<calculators::CalculatorDescription> all;
  for (const auto& entry : entries()) all.push_back(entry.describe());
  return all;
}

std::optional<calculators::CalculatorDescription> findCalculator(std::string_view id) {
  // Only the matching entry's describe runs.
  if (const auto entry = findEntry(id)) return entry->describe();
  return std::nullopt;
}

std::optional<StateSlot> stateSlotOf(std::string_view calculatorId) {
  // An unknown id and an entry without a slot both give nullopt, so callers cannot tell the two
  // apart from this result.
  if (const auto entry = findEntry(calculatorId)) return entry->slot;
  return std::nullopt;
}

// Groups the page's entries by exact text: a button is added when a text first appears and later
// entries with that text join it, keeping catalogue order. For Unit Conversions this gives
// temperature, then weather with wind chill and heat index, then one button per distinct
// unit-table text.
std::vector<Button> pageButtons(Page page) {
  std::vector<Button> buttons;
  for (auto& entry : entries()) {
    if (entry.placement.page != page) continue;
    auto button = std::find_if(buttons.begin(), buttons.end(),
                               [&entry](const Button& b) { return b.text == entry.placement.text; });
    // When the text is new, the button is appended and the iterator insert returns points at it,
    // so the entry goes into the new button.
    if (button == buttons.end()) button = buttons.insert(buttons.end(), Button{entry.placement.text, {}});
    button->entries.push_back(std::move(entry));
  }
  return buttons;
}

// Collects only Financial 2 entries, grouped by category title in order of first appearance, each
// category keeping catalogue order; the result has the eight financial categories and then "Other
// Calculators".
std::vector<Category> financialTwoCategories() {
  std::vector<Category> categories;
  for (auto& entry : entries()) {
    if (entry.placement.page != Page::FinancialTwo) continue;
    auto category = std::find_if(categories.begin(), categories.end(),
                                 [&entry](const Category& c) { return c.title == entry.placement.category; });
    if (category == categories.end()) {
      category = categories.insert(categories.end(), Category{entry.placement.category, {}});
    }
    category->entries.push_back(std::move(entry));
  }
  return categories;
}

}  // namespace zentivo::catalogue
