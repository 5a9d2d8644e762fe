#pragma once
// One function per calculator, each in its own file, returning its description.
#include "calculators/calculator.h"
#include "financial/framework_names.h"

namespace zentivo::financial {

CalculatorDescription loanPaymentCalculator();
CalculatorDescription loanPaymentCountCalculator();
CalculatorDescription loanAmountCalculator();
CalculatorDescription investmentFutureValueCalculator();
CalculatorDescription investmentPeriodsCalculator();
CalculatorDescription investmentRateCalculator();
CalculatorDescription investmentPresentValueCalculator();
CalculatorDescription effectiveRateCalculator();
CalculatorDescription missingVariableCalculator();

// "Financial 2..."
CalculatorDescription bondYieldCalculator();
CalculatorDescription bondValueCalculator();
CalculatorDescription zeroCouponYieldCalculator();
CalculatorDescription discountedCashFlowCalculator();
CalculatorDescription cashFlowRateCalculator();
CalculatorDescription internalRateOfReturnCalculator();
CalculatorDescription paybackTimeCalculator();
CalculatorDescription netPresentValueCalculator();
CalculatorDescription retainedCostCalculator();
CalculatorDescription interestYieldByDaysCalculator();
CalculatorDescription annualizedReturnsCalculator();
CalculatorDescription automobileLeaseCalculator();
CalculatorDescription automobileLeaseFrontPaymentCalculator();
CalculatorDescription leaseNinetyPercentTestCalculator();
CalculatorDescription equipmentLeaseRateCalculator();
CalculatorDescription mortgagePointsCalculator();
CalculatorDescription reverseMortgageCalculator();
CalculatorDescription unpaidBalanceCalculator();
CalculatorDescription variableRateLoanCalculator();
CalculatorDescription loanPaymentSeriesCalculator();
CalculatorDescription inflationAnnuityCalculator();
CalculatorDescription collegePlanningCalculator();
CalculatorDescription retirementInflationCalculator();
CalculatorDescription retirementPaymentIncomeCalculator();
CalculatorDescription pensionBenefitCalculator();
CalculatorDescription retirementIncomeMonthlyCalculator();
CalculatorDescription sinkingFundCalculator();
CalculatorDescription inflationRateCalculator();
CalculatorDescription businessValuationCalculator();
CalculatorDescription singleFutureIncomeCalculator();
CalculatorDescription fixedRateMortgageValueCalculator();
CalculatorDescription economicValueAddedCalculator();
CalculatorDescription salesTaxApportionmentCalculator();
CalculatorDescription futureValueByYearCalculator();
CalculatorDescription futureValueSingleCalculator();
CalculatorDescription futureValueSeriesCalculator();
CalculatorDescription presentValueSingleCalculator();
CalculatorDescription savingsGoalCalculator();
CalculatorDescription savingsAccumulatedCalculator();
CalculatorDescription breakEvenCalculator();

}  // namespace zentivo::financial
