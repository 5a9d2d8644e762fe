// The break-even calculator run from its description as the dialog runs it:
// field texts in, shown results, refusals and the report out.
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "calculators/calculator_inputs.h"
#include "calculators/messages.h"
#include "calculators/report_text.h"
#include "financial/calculators/calculators.h"

namespace zentivo::financial {
namespace {

// The four field texts, in field order.
struct Texts {
  // Kept as C strings so each case can be written as a brace list of four literals.
  const char* fixedCosts;
  const char* price;
  const char* variableCost;
  const char* targetProfit;
};

// Lets a failing parameterized test print the four field texts quoted.
void PrintTo(const Texts& t, std::ostream* os) {
  *os << '"' << t.fixedCosts << "\", \"" << t.price << "\", \"" << t.variableCost << "\", \"" << t.targetProfit << '"';
}

// Holds a calculation run as the dialog would run it: the description, the field texts and choices
// used, and the outcome.
struct Run {
  calculators::CalculatorDescription calculator;
  std::vector<std::string> texts;
  std::vector<int> choices;
  calculators::Outcome outcome;

  const calculators::Refusal* refusal() const { return std::get_if<calculators::Refusal>(&outcome); }
  // std::get throws when the outcome is a refusal, so the tests check for a refusal first.
  const calculators::Calculation& calculation() const { return std::get<calculators::Calculation>(outcome); }

  // The text shown for the result with this id.
  std::string shown(const std::string& id) const {
    // Results are stored by position, so the id is looked up in the description to find the shown
    // text at the same index.
    for (std::size_t r = 0; r < calculator.results.size(); ++r) {
      if (calculator.results[r].id == id) return calculation().shown.at(r);
    }
    ADD_FAILURE() << "no result " << id;
    return {};
  }

  std::string report(std::string_view lineEnd) const {
    // The inputs are read again from the texts and choices, as the dialog reads them when it
    // builds a report.
    const calculators::HistoryRecord record{calculators::readInputs(calculator, texts, choices), calculation()};
    return calculators::saveReportText(calculator, calculators::ReportSource{record, texts}, lineEnd);
  }
  std::string printed() const {
    const calculators::HistoryRecord record{calculators::readInputs(calculator, texts, choices), calculation()};
    return calculators::printReportText(calculator, calculators::ReportSource{record, texts});
  }
};

std::size_t fieldIndex(const calculators::CalculatorDescription& calculator, const char* id) {
  const auto field = calculators::findField(calculator, id);
  EXPECT_TRUE(field) << id;
  // A missing id records a failure and gives an index one past the last field; runBreakEven then
  // skips that field.
  return field.value_or(calculator.fields.size());
}

Run runBreakEven(const Texts& t) {
  Run run{breakEvenCalculator(), {}, {}, {}};
  // A fixed date keeps any date-based default texts the same on every run.
  run.texts = calculators::initialFieldTexts(run.calculator, calculators::CalendarDate{2026, 1, 31});
  run.choices = calculators::initialChoices(run.calculator);
  const std::pair<const char*, const char*> entered[] = {
      {"fixed-costs", t.fixedCosts}, {"price", t.price}, {"variable-cost", t.variableCost}, {"target-profit", t.targetProfit}};
  for (const auto& [id, text] : entered) {
    const std::size_t field = fieldIndex(run.calculator, id);
    // Guards against the out-of-range index fieldIndex returns for an unknown id.
    if (field < run.texts.size()) run.texts[field] = text;
  }
  // The calculation reads every field text, including the defaults that were not overwritten.
  run.outcome = calculators::calculate(run.calculator, run.texts, run.choices);
  return run;
}

struct ResultCase {
  const char* name;
  Texts texts;
  const char* units;
  const char* sales;
  const char* margin;
  const char* marginRatio;
  const char* targetUnits;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class BreakEvenResultTest : public ::testing::TestWithParam<ResultCase> {};

// Each case's expected texts were worked out by hand, as its comment in the list shows.
TEST_P(BreakEvenResultTest, ShowsTheHandComputedResults) {
  const auto& c = GetParam();
  const auto run = runBreakEven(c.texts);
  // The streamed message is evaluated only when the assertion fails, that is, when a refusal
  // exists.
  ASSERT_FALSE(run.refusal()) << run.refusal()->message;
  EXPECT_EQ(run.shown("units"), c.units);
  EXPECT_EQ(run.shown("sales"), c.sales);
  EXPECT_EQ(run.shown("margin"), c.margin);
  EXPECT_EQ(run.shown("margin-ratio"), c.marginRatio);
  EXPECT_EQ(run.shown("target-units"), c.targetUnits);
}

// Test names come from each case's name field, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakEvenResultTest,
    ::testing::Values(
        // 10000 / (25 - 15) = 1000 units; 10000 / 0.4 = 25000.
        ResultCase{"WholeUnits", {"10000", "25", "15", "0"}, "1000", "25000.00", "10.00", "40.00", "1000"},
        // 1000 / 3 = 333.33 rounds up to 334; 1000 / (3 / 7) = 2333.33; 3 / 7 = 42.857 %.
        ResultCase{"FractionRoundsUp", {"1000", "7", "4", "0"}, "334", "2333.33", "3.00", "42.86", "334"},
        // (10000 + 5000) / 10 = 1500.
        ResultCase{"TargetProfit", {"10000", "25", "15", "5000"}, "1000", "25000.00", "10.00", "40.00", "1500"},
        // (5000 + 2001) / 5 = 1400.2 rounds up to 1401.
        ResultCase{"TargetProfitRoundsUp", {"5000", "12.5", "7.5", "2001"}, "1000", "12500.00", "5.00", "40.00", "1401"},
        // 999 / 10 = 99.9 rounds up to 100; all of the price is margin.
        ResultCase{"NoVariableCost", {"999", "10", "0", "0"}, "100", "999.00", "10.00", "100.00", "100"},
        // 100 / 0.02 is exactly 5000, though 0.03 - 0.01 in binary is just below 0.02.
        ResultCase{"DecimalMarginIsExact", {"100", "0.03", "0.01", "0"}, "5000", "150.00", "0.02", "66.67", "5000"},
        // 290 / 0.29 is exactly 1000, though in binary the quotient lands just above it;
        // (290 + 290) / 0.29 = 2000; 290 / (0.29 / 1.29) = 1290.
        ResultCase{"QuotientJustAboveWhole", {"290", "1.29", "1", "290"}, "1000", "1290.00", "0.29", "22.48", "2000"},
        // 1000000.1 - 999999.9 is 0.2 exactly: 10 units, not 11; 2 / (0.2 / 1000000.1) = 10000001.
        ResultCase{"CloseLargePrices", {"2", "1000000.1", "999999.9", "0"}, "10", "10000001.00", "0.20", "0.00", "10"},
        // No fixed costs: nothing to cover; "-0" shows as 0. The target alone: 95 / 10 = 9.5 -> 10.
        ResultCase{"NoFixedCosts", {"-0", "25", "15", "95"}, "0", "0.00", "10.00", "40.00", "10"},
        // An empty target profit reads as none.
        ResultCase{"EmptyTarget", {"1000", "7", "4", ""}, "334", "2333.33", "3.00", "42.86", "334"}),
    [](const ::testing::TestParamInfo<ResultCase>& testCase) { return std::string(testCase.param.name); });

struct RefusalCase {
  const char* name;
  Texts texts;
  const char* message;
  const char* field;  // the field the dialog focuses
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Shared by all price refusals, so one message covers equal, lower, empty and negative prices.
constexpr const char* kPriceNotAbove = "The selling price per unit must be above the variable cost per unit.";

class BreakEvenRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(BreakEvenRefusalTest, NamesTheFieldAtFault) {
  const auto& c = GetParam();
  const auto run = runBreakEven(c.texts);
  ASSERT_TRUE(run.refusal()) << c.name;
  EXPECT_EQ(run.refusal()->message, c.message);
  // fieldIndex yields a real field index, which must match the field the refusal points the dialog
  // at.
  EXPECT_EQ(run.refusal()->field, std::optional<std::size_t>(fieldIndex(run.calculator, c.field)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakEvenRefusalTest,
    ::testing::Values(
        RefusalCase{"PriceEqualsVariableCost", {"1000", "15", "15", "0"}, kPriceNotAbove, "price"},
        RefusalCase{"PriceBelowVariableCost", {"1000", "10", "15", "0"}, kPriceNotAbove, "price"},
        RefusalCase{"EmptyPriceAndCost", {"1000", "", "", "0"}, kPriceNotAbove, "price"},
        RefusalCase{"NegativePrice", {"1000", "-5", "0", "0"}, kPriceNotAbove, "price"},
        // Above by less than the price's own precision is not above.
        RefusalCase{"PriceAboveBeyondItsDigits", {"1000", "1.000000000000001", "1", "0"}, kPriceNotAbove, "price"},
        RefusalCase{"NegativeFixedCosts", {"-0.01", "25", "15", "0"}, "The fixed costs cannot be negative.",
                    "fixed-costs"},
        RefusalCase{"NegativeTargetProfit", {"1000", "25", "15", "-1"}, "The target profit cannot be negative.",
                    "target-profit"},
        RefusalCase{"NegativeVariableCost", {"1000", "25", "-1", "0"},
                    "The variable cost per unit cannot be negative.", "variable-cost"}),
    [](const ::testing::TestParamInfo<RefusalCase>& testCase) { return std::string(testCase.param.name); });

// Each parameter is a set of texts whose result overflows a double.
class BreakEvenOverflowTest : public ::testing::TestWithParam<Texts> {};

// Results too large for a double are refused, never shown as "inf".
TEST_P(BreakEvenOverflowTest, IsRefusedNotShown) {
  // For example, fixed costs of 1e308 over a margin of 1e-300 give units far above the largest
  // double.
  const auto run = runBreakEven(GetParam());
  ASSERT_TRUE(run.refusal());
  EXPECT_EQ(run.refusal()->message, calculators::messages::kValuesMakeNoSense);
}

std::string overflowCaseName(const ::testing::TestParamInfo<Texts>& testCase) {
  constexpr const char* kNames[] = {"Units", "Sales", "TargetUnits"};
  // Names are taken by position, so this order must match the order of the values in the list
  // below.
  return kNames[testCase.index];
}

INSTANTIATE_TEST_SUITE_P(Cases, BreakEvenOverflowTest,
                         ::testing::Values(Texts{"1e308", "1e-300", "0", "0"},  // units
                                           Texts{"1e308", "2", "1", "0"},       // sales: twice the costs
                                           Texts{"1", "0.5", "0", "1e308"}),    // target units
                         overflowCaseName);

TEST(BreakEvenReportTest, ListsTheFieldsThenTheResults) {
  // With 1000 fixed costs, a margin of 7 - 4 = 3 and a target of 500, the target needs (1000 +
  // 500) / 3 = 500 units.
  const auto run = runBreakEven({"1000", "7", "4", "500"});
  ASSERT_FALSE(run.refusal()) << run.refusal()->message;
  const std::string expected =
      "Break-Even Analysis\n"
      "1. Total Fixed Costs:  1000\n"
      "2. Selling Price per Unit:  7\n"
      "3. Variable Cost per Unit:  4\n"
      "4. Target Profit (optional):  500\n"
      "Break-Even Point in Units: 334\n"
      "Break-Even Point in Sales: 2333.33\n"
      "Contribution Margin per Unit: 3.00\n"
      "Contribution Margin Ratio (%): 42.86\n"
      "Units to Reach the Target Profit: 500\n";
  // The printed report uses "\n" line ends.
  EXPECT_EQ(run.printed(), expected);
  std::string saved;
  // The saved report is the same text with each "\n" made "\r\n", so one expected string serves
  // both checks.
  for (const char c : expected) saved += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(run.report("\r\n"), saved);
}

}  // namespace
}  // namespace zentivo::financial
