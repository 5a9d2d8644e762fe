/*
 * Declares the functions that each build one financial calculator's
 * calculators::CalculatorDescription: its id, captions, fields, choice groups, result formats and
 * compute function. A caller gets a whole calculator from one call with no arguments. In the shown
 * definitions the description is filled in a local value and returned, and compute receives all of
 * its inputs through CalculationInputs.
 */
#pragma once
// One function per calculator, each in its own file, returning its description.
#include "calculators/calculator.h"

namespace zentivo::financial {

// This first group is declared ahead of the "Financial 2..." calculators.
calculators::CalculatorDescription loanPaymentCalculator();
calculators::CalculatorDescription loanPaymentCountCalculator();
calculators::CalculatorDescription loanAmountCalculator();
calculators::CalculatorDescription investmentFutureValueCalculator();
calculators::CalculatorDescription investmentPeriodsCalculator();
calculators::CalculatorDescription investmentRateCalculator();
calculators::CalculatorDescription investmentPresentValueCalculator();
calculators::CalculatorDescription effectiveRateCalculator();
calculators::CalculatorDescription missingVariableCalculator();

// "Financial 2..."
calculators::CalculatorDescription bondYieldCalculator();
calculators::CalculatorDescription bondValueCalculator();
calculators::CalculatorDescription zeroCouponYieldCalculator();
calculators::CalculatorDescription discountedCashFlowCalculator();
// Its definition builds on the cash-flow series helpers, cashFlowValue and cashFlowTrend, with the
// compounding and series choices.
calculators::CalculatorDescription cashFlowRateCalculator();
calculators::CalculatorDescription internalRateOfReturnCalculator();
calculators::CalculatorDescription paybackTimeCalculator();
calculators::CalculatorDescription netPresentValueCalculator();
calculators::CalculatorDescription retainedCostCalculator();
calculators::CalculatorDescription interestYieldByDaysCalculator();
// This calculator and the two automobile lease calculators find their rate through RateSearch and
// searchRate.
calculators::CalculatorDescription annualizedReturnsCalculator();
calculators::CalculatorDescription automobileLeaseCalculator();
calculators::CalculatorDescription automobileLeaseFrontPaymentCalculator();
calculators::CalculatorDescription leaseNinetyPercentTestCalculator();
calculators::CalculatorDescription equipmentLeaseRateCalculator();
calculators::CalculatorDescription mortgagePointsCalculator();
calculators::CalculatorDescription reverseMortgageCalculator();
calculators::CalculatorDescription unpaidBalanceCalculator();
calculators::CalculatorDescription variableRateLoanCalculator();
calculators::CalculatorDescription loanPaymentSeriesCalculator();
calculators::CalculatorDescription inflationAnnuityCalculator();
calculators::CalculatorDescription collegePlanningCalculator();
calculators::CalculatorDescription retirementInflationCalculator();
calculators::CalculatorDescription retirementPaymentIncomeCalculator();
calculators::CalculatorDescription pensionBenefitCalculator();
calculators::CalculatorDescription retirementIncomeMonthlyCalculator();
calculators::CalculatorDescription sinkingFundCalculator();
calculators::CalculatorDescription inflationRateCalculator();
// This one only wraps cashFlowListCalculator with its own id and labels, so its fields, choices
// and compute are those of the cash-flow list.
calculators::CalculatorDescription businessValuationCalculator();
calculators::CalculatorDescription singleFutureIncomeCalculator();
calculators::CalculatorDescription fixedRateMortgageValueCalculator();
calculators::CalculatorDescription economicValueAddedCalculator();
calculators::CalculatorDescription salesTaxApportionmentCalculator();
calculators::CalculatorDescription futureValueByYearCalculator();
calculators::CalculatorDescription futureValueSingleCalculator();
calculators::CalculatorDescription futureValueSeriesCalculator();
calculators::CalculatorDescription presentValueSingleCalculator();
calculators::CalculatorDescription savingsGoalCalculator();
calculators::CalculatorDescription savingsAccumulatedCalculator();
// Among the shown definitions, it is the one that fills CalculatorDescription directly rather than
// through plainCalculator, and it refuses negative or inconsistent inputs.
calculators::CalculatorDescription breakEvenCalculator();

}  // namespace zentivo::financial
