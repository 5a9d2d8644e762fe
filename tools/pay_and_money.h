#pragma once
// The hourly wage from a pay check, and the money counter's coins and notes.
#include <string>
#include <vector>

namespace zentivo::tools {

enum class PayFrequency { Weekly = 0, BiWeekly, Monthly, Annually };
// "Weekly", "Bi_weekly", "Monthly", "Annualy", as the dialog spells them.
const std::vector<std::string>& payFrequencyNames();

// Weekly P / H; bi-weekly P / H x 0.5; monthly P / (4H + 16); annually P / (52H).
double hourlyWage(double grossPay, int hoursPerWeek, PayFrequency frequency);

struct MoneyKind {
  std::string label;  // "Pennies", "Nickels", ..., "100 Dollars"
  std::string id;     // command line
  double value = 0.0;
};
const std::vector<MoneyKind>& moneyKinds();

// Sum of count x value, one count per kind in moneyKinds() order (missing counts 0).
double moneyTotal(const std::vector<double>& counts);

}  // namespace zentivo::tools
