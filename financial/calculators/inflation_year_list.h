#pragma once
// The year list of the college and retirement-inflation calculators: the
// amount inflated year by year, in whole units, two years to a line.
#include <string>
#include <vector>

namespace zentivo::financial {

std::vector<std::string> inflationYearList(double amount, double inflationPercent, int years);

}  // namespace zentivo::financial
