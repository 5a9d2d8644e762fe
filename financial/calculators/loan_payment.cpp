// "Calculate Loan Payments": the level payment of a loan and its schedule.
// The only financial calculator that checks its inputs.
#include "financial/calculators/calculators.h"
#include "calculators/field_helpers.h"
#include "financial/loan_schedule.h"
#include "calculators/messages.h"
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/text_number.h"
#include "financial/tvm_formulas.h"
#include "calculators/schedule_limit.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kAmount, kRate, kLength, kStart };
// Indices into calculator.choiceGroups and into the choices vector, in the order the groups are
// declared in loanPaymentCalculator.
enum Group : std::size_t { kFrequency, kUnit };
// Option indices within the unit group; they must match the order Months, Years, Periods declared
// there.
enum Unit : int { kMonths, kYears, kPeriods };
constexpr const char* kSheet = "LoanPayments";

// One row per payment frequency, in drop-down order.
struct Frequency {
  int paymentsPerYear;       // 0: "each period", the year plays no part
  double rateFactor;         // rate per payment = annual rate × factor
  const char* suffix;        // after the payment in the result field
  const char* periodWord;    // schedule heading
  double scheduleDivisor;    // the schedule's rate per period = rate / divisor
  int monthStep;             // schedule date step
};
// The rows must stay in the same order as the options of the frequency group, since the chosen
// option index selects the row. With rateFactor 1/12, monthly turns annual 6 into 0.5 per payment.
constexpr Frequency kFrequencies[] = {
    {1, 1.0, " each year", "Year", 1, 12},
    {2, 0.5, " every six months", "Half Year", 2, 6},
    {4, 0.25, "  every three months", "Quarter", 4, 3},
    {12, 0.08333333333333333, " each month", "Month", 12, 1},
    {0, 1.0, " each period", "Period", 1, 1},
};
// kEachPeriod and kMonthly are row indices into kFrequencies; kMonthly is also the default option
// of the frequency group.
constexpr int kEachPeriod = 4;
constexpr int kMonthly = 3;

const Frequency& frequencyOf(const calculators::CalculationInputs& in) {
  const int index = in.choice(kFrequency);
  // An out-of-range choice falls back to the monthly row instead of indexing past the table.
  return kFrequencies[index >= 0 && index <= kEachPeriod ? index : kMonthly];
}

// The fields are exchanged as numbers: text that is not one is refused.
std::optional<calculators::Refusal> checkTexts(const std::vector<std::string>& texts) {
  // A field index beyond the vector reads as an empty text, so a short vector is checked as if
  // those fields were blank.
  const auto text = [&](Field f) { return f < texts.size() ? std::string_view(texts[f]) : std::string_view(); };
  const std::string message(calculators::messages::kValuesMakeNoSense);
  // Fields are checked in order and the first failure wins. The Refusal carries that field's index
  // so the focus can go to it.
  if (!calculators::readStrictAmount(text(kAmount))) return calculators::Refusal{message, kAmount};
  if (!calculators::readStrictAmount(text(kRate))) return calculators::Refusal{message, kRate};
  if (!calculators::readStrictCount(text(kLength))) return calculators::Refusal{message, kLength};
  return std::nullopt;
}

// Converts the loan length into a count of payments. Annual and each-period both return the length
// unchanged, whatever the unit.
long long paymentCount(const Frequency& frequency, int length, int unit) {
  if (frequency.paymentsPerYear <= 1) return length;
  if (unit == kMonths) {
    // Multiplying in long long keeps paymentsPerYear * length from overflowing int before the
    // division.
    const long long total = static_cast<long long>(frequency.paymentsPerYear) * length;
    // For a length in months the count is rounded up: quarterly over 10 months gives 40 / 12 = 3
    // remainder 4, so 4 payments.
    return total / 12 + (total % 12 != 0 ? 1 : 0);
  }
  // Any other unit counts years; for example, monthly over 30 years gives 360 payments.
  return static_cast<long long>(frequency.paymentsPerYear) * length;
}

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  const double amount = in.number(kAmount);
  double rate = in.number(kRate);
  const int length = in.count(kLength);
  // The messages are fixed; the focus goes to the first field at fault.
  if (amount == 0 || length == 0) return calculators::Refusal{std::string(calculators::messages::kInformationMissing), amount == 0 ? kAmount : kLength};
  const std::string senseless(calculators::messages::kValuesMakeNoSense);
  // The range checks run in field order (amount, rate, length), each refusing with the same
  // message but a different focus.
  if (amount <= 0 || amount > 1e15) return calculators::Refusal{senseless, kAmount};
  if (rate > 10000 || rate < 0) return calculators::Refusal{senseless, kRate};
  if (length < 0 || length > 20000) return calculators::Refusal{senseless, kLength};
  // A zero rate is replaced by 0.0001 percent, so annuityPayment and the schedule always receive a
  // positive rate.
  if (rate == 0) rate = 0.0001;

  const Frequency& frequency = frequencyOf(in);
  // The percentage rate per payment; for "each period" the factor is 1, so the entered rate is
  // used whole as the per-period rate.
  const double ratePerPayment = rate * frequency.rateFactor;
  const long long payments = paymentCount(frequency, length, in.choice(kUnit));
  if (auto refusal = calculators::refuseLongSchedule(static_cast<double>(payments))) return *refusal;
  // ratePerPayment is a percentage, so it is divided by 100 to give the fraction annuityPayment is
  // handed.
  const double payment = annuityPayment(amount, ratePerPayment / 100.0, payments);

  calculators::Calculation calculation;
  calculation.results = {payment};
  // The displayed text is the payment with a dollar sign followed by the frequency suffix, for
  // example "$599.55  each month", because the format's trailing space precedes a suffix that
  // begins with a space.
  calculation.shown = {calculators::formatText("$%.2f ", {payment}) + frequency.suffix};
  // The schedule rate is a percentage per period computed from the rate after any zero
  // replacement. The date advances by the frequency's monthStep, and periodWord heads the
  // schedule.
  const LoanScheduleInput schedule{amount,   rate / frequency.scheduleDivisor, payments, payment, in.date(kStart),
                                   frequency.monthStep, frequency.periodWord};
  LoanSchedule built = buildLoanSchedule(schedule, paymentScheduleLayout(), kSheet);
  calculation.scheduleLines = std::move(built.lines);
  calculation.worksheet = std::move(built.worksheet);
  return calculation;
}

// Print: the loan's figures and the result field's text.
std::string printText(const calculators::CalculatorDescription& calculator, const calculators::ReportSource& source, std::string_view lineEnd) {
  const auto& in = source.record.inputs;
  const auto& shown = source.record.calculation.shown;
  const auto unit = static_cast<std::size_t>(in.choice(kUnit));
  const auto& units = calculator.choiceGroups[kUnit].options;
  std::string text = "Loan payment calculation";
  text += lineEnd;
  text += lineEnd;
  text += calculators::formatText("%s %.2f%s", {"The amount of this loan is", in.number(kAmount), lineEnd});
  text += calculators::formatText("%s %.2f %s", {"The annual interest rate(%) is ", in.number(kRate), lineEnd});
  text += calculators::formatText("%s %d %s%s", {"The length of this loan is ", in.number(kLength),
                                    unit < units.size() ? units[unit].radioCaption : "", lineEnd});
  text += "The calculated payment is  ";
  text += " ";
  // With no shown text, only the label is printed.
  text += shown.empty() ? "" : shown.front();
  text += lineEnd;
  return text;
}

// "each period" counts in periods only; the other frequencies in months or years.
// A unit that still fits the new frequency is kept, so the two lists can be set in
// either order.
void afterChoiceChange(std::vector<int>& choices, std::size_t changedGroup) {
  // Only a change of frequency adjusts the unit. When "each period" is chosen the unit becomes
  // Periods, and when leaving it from Periods the unit becomes Years.
  if (changedGroup != kFrequency) return;
  const bool eachPeriod = choices[kFrequency] == kEachPeriod;
  if (eachPeriod != (choices[kUnit] == kPeriods)) choices[kUnit] = eachPeriod ? kPeriods : kYears;
}

// The frequency group is always enabled. In the unit group, only Periods is enabled under "each
// period", and only Months and Years otherwise, which matches the units afterChoiceChange can
// leave selected.
bool optionEnabled(const std::vector<int>& choices, std::size_t group, std::size_t option) {
  if (group != kUnit) return true;
  const bool eachPeriod = choices[kFrequency] == kEachPeriod;
  return eachPeriod == (option == kPeriods);
}

}  // namespace

calculators::CalculatorDescription loanPaymentCalculator() {
  // The description is filled in field by field, so hasSchedule, worksheetName, the print and save
  // hooks and the choice handlers are all set here explicitly.
  calculators::CalculatorDescription calculator;
  calculator.scheduleField = kLength;
  calculator.id = "loan-payment";
  calculator.caption = "Calculate Loan Payments";
  calculator.calculateCaption = "Calculate loan payment";
  calculator.fields = {calculators::amountField("amount", "Loan Amount:"), calculators::rateField("rate", "Annual Interest Rate:"),
                       calculators::countField("length", "Loan Length:"), calculators::dateField("start", "Start Time:")};
  // The rate field displays two decimals.
  calculator.fields[kRate].displayFormat = "%.2f";
  calculator.fields[kRate].mustExceed.reset();  // checked with the loan's own limits
  // The groups follow the Group enum order. The frequency options follow the kFrequencies rows and
  // the unit options follow Unit; the defaults are Monthly and Years.
  calculator.choiceGroups = {
      {"frequency",
       "Payment frequency:",
       {{"Annual", "Payments made each year (= 1 payment/year)"},
        {"Semi-Annual", "Payments made semi-annually (= 2 payments/year)"},
        {"Quarterly", "Payments made quarterly ( = 4 payments/year)"},
        {"Monthly", "Payments made each month (= 12 payments/year)"},
        {"Each Period",
         "Payments made each period ('period' is whatever you want it to be; the concept of year is not used in "
         "calculations)"}},
       kMonthly,
       false},
      {"unit", "Loan Length unit:", {{"Months", "Months"}, {"Years", "Years"}, {"Periods", "Periods"}}, kYears, false}};
  calculator.results = {calculators::resultField("payment", "The calculated payment is  ", "$%.2f", "%s %.2f%s")};
  calculator.compute = compute;
  calculator.checkTexts = checkTexts;
  calculator.printText = printText;
  calculator.saveText = calculators::scheduleReportText;
  calculator.afterChoiceChange = afterChoiceChange;
  calculator.optionEnabled = optionEnabled;
  calculator.printRefusal = std::string(calculators::messages::kCalculateBeforePrinting);
  calculator.hasSchedule = true;
  calculator.worksheetName = kSheet;
  return calculator;
}

}  // namespace zentivo::financial
