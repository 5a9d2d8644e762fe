/*
 * Turns a gross pay and weekly hours into an hourly wage for each pay frequency. It also keeps the
 * fixed table of coin and note kinds, whose order is the order of the counts that moneyTotal sums.
 */
#include "tools/pay_and_money.h"

namespace zentivo::tools {

const std::vector<std::string>& payFrequencyNames() {
  static const std::vector<std::string> names{"Weekly", "Bi_weekly", "Monthly", "Annualy"};
  return names;
}

double hourlyWage(double grossPay, int hoursPerWeek, PayFrequency frequency) {
  const double hours = hoursPerWeek;
  switch (frequency) {
    case PayFrequency::Weekly: return grossPay / hours;
    // Example: 1000 over 40 hours gives 25 x 0.5 = 12.5.
    case PayFrequency::BiWeekly: return grossPay / hours * 0.5;
    // Example: 40 hours a week gives 176 monthly hours, so 1000 gives about 5.68. Zero hours makes
    // the weekly, bi-weekly and annual divisions yield infinity or NaN.
    case PayFrequency::Monthly: return grossPay / (4.0 * hours + 16.0);
    case PayFrequency::Annually: return grossPay / (52.0 * hours);
  }
  // Reached only for a value outside the four enumerators.
  return 0.0;
}

const std::vector<MoneyKind>& moneyKinds() {
  static const std::vector<MoneyKind> kinds{
      {"Pennies", "pennies", 0.01},      {"Nickels", "nickels", 0.05},       {"Dimes", "dimes", 0.1},
      {"Quarters", "quarters", 0.25},    {"Dollars", "dollars", 1},          {"2 Dollars", "dollars-2", 2},
      {"5 Dollars", "dollars-5", 5},     {"10 Dollars", "dollars-10", 10},   {"20 Dollars", "dollars-20", 20},
      {"50 Dollars", "dollars-50", 50},  {"100 Dollars", "dollars-100", 100},
  };
  return kinds;
}

double moneyTotal(const std::vector<double>& counts) {
  double total = 0.0;
  const auto& kinds = moneyKinds();
  // Stops at the shorter of the two lists, so extra counts are ignored. Example: counts {3, 0, 2}
  // give 3 x 0.01 + 2 x 0.1 = 0.23.
  for (std::size_t k = 0; k < kinds.size() && k < counts.size(); ++k) total += counts[k] * kinds[k].value;
  return total;
}

}  // namespace zentivo::tools
