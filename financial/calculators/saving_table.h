#pragma once
// The table of the two saving calculators: one row per year with the year's
// investment, the total invested and the total value, listed and saved as the
// worksheet "SaveGoal".
#include "calculators/calculator.h"

namespace zentivo::financial {

enum class PaymentTiming { BeginningOfYear, EndOfYear };

// The value grows by the rate each year; the yearly investment is added before
// (beginning of year) or after (end of year) the growth. Returns the final value.
double fillSavingTable(calculators::Calculation& calculation, double investment, int years, double ratePercent, calculators::CalendarDate start,
                       PaymentTiming timing);

}  // namespace zentivo::financial
