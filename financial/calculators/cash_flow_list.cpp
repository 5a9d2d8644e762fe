/*
 * Builds the net-present-value calculator over a growable list of cash flows, and the business
 * valuation calculator reuses it. compute first merges the entered period's cash flow into the
 * list through withEnteredFlow. If the list is shorter than the count, it refuses and sends the
 * list back. Otherwise it discounts the first count flows, sums them, writes one schedule line per
 * period, and returns the updated list text for the list field.
 */
#include "financial/calculators/cash_flow_list.h"

#include <cmath>

#include "financial/calculators/catalogue_helpers.h"
#include "calculators/field_helpers.h"
#include "calculators/printf_format.h"
#include "calculators/rounding.h"
#include "calculators/text_number.h"

namespace zentivo::financial {
namespace {

enum Field : std::size_t { kRate, kCount, kPeriod, kCashFlow, kFlows };
constexpr const char* kListFormat = "%.2f";

// The entered cash flow stored in the list; a period below 1 names no place
// in it and stores nothing.
std::vector<double> withEnteredFlow(const calculators::CalculationInputs& in) {
  std::vector<double> flows = in.listAt(kFlows);
  const int period = in.count(kPeriod);
  if (period < 1) return flows;
  // A period past the end appends the value rather than placing it at that period. For example,
  // period 7 on a 3-value list becomes the 4th value.
  if (static_cast<std::size_t>(period) > flows.size()) {
    flows.push_back(in.number(kCashFlow));
  } else {
    flows[static_cast<std::size_t>(period) - 1] = in.number(kCashFlow);
  }
  return flows;
}

calculators::Outcome compute(const calculators::CalculationInputs& in) {
  std::vector<double> flows = withEnteredFlow(in);
  const int count = in.count(kCount);
  if (count > 0 && static_cast<std::size_t>(count) > flows.size()) {
    // The refusal still fills the list field with the newly entered flow, so that value is not
    // lost.
    return calculators::Refusal{kNeedMoreCashFlows, std::nullopt, {{kFlows, calculators::listText(flows, kListFormat)}}};
  }
  const CompoundingChoice& compounding = compoundingAt(kToMonthly, in.choice(0));
  const SeriesChoice& series = seriesAt(kToMonthly, in.choice(1));
  // base is the growth factor for one rate period, taken from the percentage rate and the
  // compounding choice.
  const double base = 1.0 + in.number(kRate) / (100.0 * compounding.ratePeriodsPerYear);
  // The step is the number of compounding periods per payment, and flow k is discounted by
  // base^(k·step). For example, with 12 periods a year and 1 payment a year, flow 2 is divided by
  // base^24.
  const double exponentStep = compounding.periodsPerYear / series.paymentsPerYear;
  calculators::Calculation calculation;
  double total = 0;
  for (int k = 1; k <= count; ++k) {
    const double flow = flows[static_cast<std::size_t>(k) - 1];
    // Each discounted flow is rounded to cents before it is added, so the total matches the sum of
    // the schedule's column.
    const double discounted = calculators::RoundToDecimals(flow / std::pow(base, k * exponentStep), 2);
    total += discounted;
    calculation.scheduleLines.push_back(calculators::formatText("%d%30.2f%30.2f", {k, flow, discounted}));
  }
  // A count of 0 empties the list. A negative count runs no periods and keeps the list, with a
  // total of 0.
  if (count == 0) flows.clear();
  calculation.results = {total};
  calculation.filledFields = {{kFlows, calculators::listText(flows, kListFormat)}};
  return calculation;
}

}  // namespace

calculators::CalculatorDescription cashFlowListCalculator(std::string id, std::string caption, std::string rateLabel,
                                             std::string resultLabel) {
  auto calculator = listingCalculator(std::move(id), std::move(caption), "Calculate Net Present Value");
  calculator.fields = {calculators::rateField("rate", std::move(rateLabel)), calculators::countField("years", "Time in Years:"),
                       calculators::countField("period", "Which Period :"), calculators::amountField("cash-flow", "Cash Flow for each period: "),
                       calculators::listField("cash-flows", "Cash flows:", kListFormat)};
  calculator.choiceGroups = {compoundingGroup(kToMonthly), seriesGroup(kToMonthly)};
  calculator.results = {calculators::resultField("npv", std::move(resultLabel), "%.2f", "%s%f%4s")};
  calculator.compute = compute;
  return calculator;
}

}  // namespace zentivo::financial
