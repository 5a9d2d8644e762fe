#pragma once
// One function per calculator, each in its own file, returning its description.
#include "financial/calculator.h"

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

}  // namespace zentivo::financial
