#pragma once
// The single-investment calculators with exact or simple interest: a year of
// B = 365 (exact) or 360 (simple) days, and E = m·(Y + M/12) + m·D/B periods
// of r/(100·m) each; daily compounding uses m = B.
#include "calculators/calculator.h"

namespace zentivo::financial {

// Fields rate, amount, years, months, days in this order; groups compounding
// (annual to daily) then the interest basis.
std::vector<calculators::InputField> singleInvestmentFields(std::string amountLabel);
std::vector<calculators::ChoiceGroup> singleInvestmentChoices();

// (1 + r/(100·m))^E
double singleInvestmentGrowth(const calculators::CalculationInputs& in);

}  // namespace zentivo::financial
