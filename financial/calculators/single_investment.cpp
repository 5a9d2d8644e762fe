/*
 * Shared parts for calculators that grow a single sum. They supply the five input fields (the
 * amount label is the caller's), a compounding group plus an exact/simple interest group, and a
 * growth factor read from those inputs. The Field and Group enums index the lists that
 * singleInvestmentFields and singleInvestmentChoices return, so reordering either list breaks
 * singleInvestmentGrowth. Callers multiply the amount by the factor themselves.
 */
#include "financial/calculators/single_investment.h"

#include <cmath>

#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kRate, kAmount, kYears, kMonths, kDays };
enum Group : std::size_t { kCompounding, kBasis };
constexpr int kDaily = 4;

}  // namespace

std::vector<calculators::InputField> singleInvestmentFields(std::string amountLabel) {
  return {calculators::rateField("rate", "Interest Rate:"), calculators::amountField("amount", std::move(amountLabel)),
          calculators::countField("years", "Time in Years:"), calculators::countField("months", "Time in Months:"),
          calculators::countField("days", "Time in Days:")};
}

std::vector<calculators::ChoiceGroup> singleInvestmentChoices() {
  return {compoundingGroup(kAllCompounding),
          {"interest", "Interest:", {{"Exact", "Exact Interest"}, {"Simple", "Simple Interest"}}, 0, true}};
}

double singleInvestmentGrowth(const calculators::CalculationInputs& in) {
  // Choice 1 of the interest group ("Simple") counts a 360-day year; index 0 ("Exact") counts 365
  // days.
  const double daysPerYear = in.choice(kBasis) == 1 ? 360.0 : 365.0;
  // Daily compounding uses the day basis as its periods per year instead of the compounding
  // table's value.
  const double m = in.choice(kCompounding) == kDaily ? daysPerYear
                                                       : compoundingAt(kAllCompounding, in.choice(kCompounding)).periodsPerYear;
  // Monthly compounding over 1 year, 6 months and 0 days gives 12*1.5 = 18 periods. Daily
  // compounding over 30 days on the 365 basis gives 365*30/365 = 30 periods.
  const double periods = m * (in.count(kYears) + in.count(kMonths) / 12.0) + m * in.count(kDays) / daysPerYear;
  return std::pow(1.0 + in.number(kRate) / (100.0 * m), periods);
}

}  // namespace zentivo::financial
