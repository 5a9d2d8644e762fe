// "Calculate the missing variable": one of principal, payment, term or rate of
// a monthly loan, found from the other three.
#include <climits>
#include <cmath>

#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "financial/interest_search.h"
#include "calculators/printf_format.h"
#include "calculators/text_number.h"

namespace zentivo::financial {
namespace {

// Indices into the inputs, in the order of calculator.fields set in missingVariableCalculator.
enum Field : std::size_t { kPayment, kRate, kYears, kMonths, kPrincipal };
enum Group : std::size_t { kFind };
// Option indices of the find group, in the order Principal, Payment, Term, Interest.
enum Find : int { kFindPrincipal, kFindPayment, kFindTerm, kFindInterest };

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double payment = in.number(kPayment);
  const double principal = in.number(kPrincipal);
  // The annual percentage divided by 1200 gives the monthly rate as a fraction; for example, 8
  // gives about 0.0066667.
  const double i = in.number(kRate) * 0.0008333333333333333;
  // The term is counted in months; the default 10 years and 0 months give 120.
  const int periods = 12 * in.count(kYears) + in.count(kMonths);
  const double growth = std::pow(1.0 + i, periods);
  calculators::Calculation calculation;
  // The chosen option picks which unknown to solve for. The default case handles Principal and any
  // index outside the four options.
  switch (in.choice(kFind)) {
    case kFindPayment: {
      // The level payment is P * i * g / (g − 1). It is written back into the payment field with
      // two decimals.
      const double found = principal * i * growth / (growth - 1.0);
      calculation.results = {found};
      calculation.filledFields = {{kPayment, calculators::formatText("%.2f", {found})}};
      break;
    }
    case kFindTerm: {
      // Solves (1 + i)^x = payment / (payment − i * principal) for the number of months.
      const double x = std::log(payment / (payment - i * principal)) / std::log(1.0 + i);
      // Adding 0.99 before truncation counts any fraction above 0.01 as a whole month: 119.5
      // becomes 120.49 and truncates to 120, while 120.005 becomes 120.995 and stays 120.
      const double term = x + 0.99;
      // A payment at or below the monthly interest makes the logarithm NaN or infinite. Such
      // values, and magnitudes beyond INT_MAX, are filtered out before the cast to int.
      if (!std::isfinite(term) || std::fabs(term) > INT_MAX) {
        // No valid term: both fields show the value that is not a number.
        calculation.results = {term};
        calculation.filledFields = {{kYears, calculators::formatText("%d", {term})}, {kMonths, calculators::formatText("%d", {term})}};
        break;
      }
      const int n = static_cast<int>(term);
      calculation.results = {static_cast<double>(n)};
      // The month count is split into years and remaining months; for example, 125 gives 10 and 5.
      calculation.filledFields = {{kYears, calculators::formatText("%d", {n / 12})}, {kMonths, calculators::formatText("%d", {n % 12})}};
      break;
    }
    case kFindInterest: {
      // The rate found by searchMonthlyInterest is used as the result and is written to the rate
      // field with two decimals.
      const double rate = searchMonthlyInterest(payment, principal, periods);
      calculation.results = {rate};
      calculation.filledFields = {{kRate, calculators::formatText("%.2f", {rate})}};
      break;
    }
    default: {
      // The present value of the payments is payment * (g − 1) / (g * i). With the field defaults
      // of 500 a month at 8 percent for 120 months, this gives 41210.74.
      const double found = payment * (growth - 1.0) / (growth * i);
      calculation.results = {found};
      calculation.filledFields = {{kPrincipal, calculators::formatText("%.2f", {found})}};
      break;
    }
  }
  return calculation;
}

// Reads the current field texts rather than the calculation, so it reports whatever the fields
// hold; a missing index reads as empty.
std::string report(const calculators::CalculatorDescription& calculator, const calculators::ReportSource& source, std::string_view lineEnd) {
  const auto& texts = source.fieldTexts;
  const auto text = [&](Field f) { return f < texts.size() ? std::string_view(texts[f]) : std::string_view(); };
  std::string out = calculator.caption;
  out += lineEnd;
  out += calculators::formatText("%s%20.4f%s", {"Payment:", calculators::readAmount(text(kPayment)), lineEnd});
  out += calculators::formatText("%s%20.4f%s", {"Interest Rate(%):", calculators::readAmount(text(kRate)), lineEnd});
  // Years and months share one line: the years are padded to 20 places, then the months to 10,
  // followed by the line end.
  out += calculators::formatText("%s%20d", {"Term:", calculators::readCount(text(kYears))});
  out += calculators::formatText("%10d%s", {calculators::readCount(text(kMonths)), lineEnd});
  out += calculators::formatText("%s%20.4f%s", {"Principal:", calculators::readAmount(text(kPrincipal)), lineEnd});
  return out;
}

// Exactly the field being solved is read-only, matching the field that compute fills in. An empty
// choices vector is treated as finding the principal.
bool fieldReadOnly(const std::vector<int>& choices, std::size_t field) {
  switch (choices.empty() ? kFindPrincipal : choices[kFind]) {
    case kFindPayment: return field == kPayment;
    case kFindTerm: return field == kYears || field == kMonths;
    case kFindInterest: return field == kRate;
    default: return field == kPrincipal;
  }
}

}  // namespace

calculators::CalculatorDescription missingVariableCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = "missing-variable";
  calculator.caption = "Calculate the missing variable";
  calculator.calculateCaption = "Calculate ";
  // The default texts are consistent with each other: solving for the principal from 500, 8
  // percent and 10 years reproduces 41210.74.
  calculator.fields = {calculators::amountField("payment", "Payment:", "500"), calculators::rateField("rate", "Interest Rate(%):", "8"),
                       calculators::countField("years", "Year", "10"), calculators::countField("months", "Month", "0"),
                       calculators::amountField("principal", "Principal:", "41210.74")};
  calculator.fields[kRate].displayFormat = "%.2f";
  calculator.choiceGroups = {{"find",
                              "Find:",
                              {{"Principal", "Principal"}, {"Payment", "Payment"}, {"Term", "Term"}, {"Interest", "Interest"}},
                              kFindPrincipal,
                              false}};
  // The result label is empty, and compute places the found value in the solved field.
  calculator.results = {calculators::resultField("found", "", "%.2f", "%s%20.4f%s")};
  calculator.compute = compute;
  calculator.printText = report;
  calculator.fieldReadOnly = fieldReadOnly;
  calculator.keepsHistory = false;
  return calculator;
}

}  // namespace zentivo::financial
