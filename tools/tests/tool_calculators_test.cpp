/*
 * Drives the tool calculators through the same generic path the command line uses. run looks a
 * calculator up by id, fills its initial field texts and choices, and overrides them by field id
 * and option name. It then calls calculate, and when the outcome is a Calculation it rebuilds a
 * HistoryRecord from the read inputs to print the report text. The tests check that every tool
 * calculator sits once in the catalogue and that each unit table and shape has a matching
 * calculator. They also check the shown strings, reports and refusals of conversions, weather,
 * shapes, wages, money and time.
 */
#include <gtest/gtest.h>

#include <set>

#include "calculators/calculator_inputs.h"
#include "catalogue/calculator_catalogue.h"
#include "calculators/report_text.h"
#include "tools/shapes.h"
#include "tools/tool_calculators.h"
#include "tools/unit_tables.h"

namespace zentivo::tools {
namespace {


// Pairs a calculation outcome with the report printed from it; report stays empty when the outcome
// is not a Calculation, for example a Refusal.
struct Run {
  calculators::Outcome outcome;
  std::string report;
};

// Calculate as the command line does: field texts and choice names by id.
Run run(std::string_view id, const std::vector<std::pair<std::string, std::string>>& fields,
        const std::vector<std::pair<std::string, std::string>>& choices = {}) {
  // An unknown id throws invalid_argument, so a misspelt id fails the test at once instead of
  // yielding an empty outcome.
  const auto calculator = findToolCalculator(id);
  if (!calculator) throw std::invalid_argument(std::string(id));
  // Starts from the calculator's initial texts built with {2002, 1, 1}, so any field not
  // overridden keeps its initial text; the time-elapsed refusal case relies on this by setting
  // only start-hour.
  auto texts = calculators::initialFieldTexts(*calculator, {2002, 1, 1});
  auto chosen = calculators::initialChoices(*calculator);
  // Field ids resolve to indices; an unknown id makes value() throw bad_optional_access and a bad
  // index makes at() throw out_of_range, either of which fails the test.
  for (const auto& [field, text] : fields) texts.at(calculators::findField(*calculator, field).value()) = text;
  for (const auto& [group, name] : choices) {
    const auto g = calculators::findChoiceGroup(*calculator, group).value();
    // Choices are stored as option indices, so each name is looked up among its group's options
    // and the position is cast to int.
    chosen[g] = static_cast<int>(calculators::findOption(calculator->choiceGroups[g], name).value());
  }
  auto outcome = calculators::calculate(*calculator, texts, chosen);
  std::string report;
  // Only a successful calculation gets a report; a refusal leaves report empty.
  if (const auto* calculation = std::get_if<calculators::Calculation>(&outcome)) {
    const calculators::HistoryRecord record{calculators::readInputs(*calculator, texts, chosen), *calculation};
    report = calculators::printReportText(*calculator, {record, texts});
  }
  return {std::move(outcome), std::move(report)};
}

// std::get throws bad_variant_access when the outcome is a Refusal, so calling shown on a refused
// run fails the test.
std::vector<std::string> shown(const Run& result) { return std::get<calculators::Calculation>(result.outcome).shown; }

TEST(ToolCalculators, EveryToolIsInTheCatalogueOnce) {
  std::multiset<std::string> ids;
  // A multiset keeps duplicates, so count catches an id listed twice as well as one that is
  // missing.
  for (const auto& calculator : catalogue::allCalculators()) ids.insert(calculator.id);
  for (const auto& calculator : toolCalculators()) {
    EXPECT_EQ(ids.count(calculator.id), 1u) << calculator.id;
    EXPECT_NE(calculator.compute, nullptr) << calculator.id;
  }
  EXPECT_TRUE(findToolCalculator("convert-length"));
  EXPECT_TRUE(findToolCalculator("shape-sphere"));
  // An id outside the tool calculators gives an empty lookup.
  EXPECT_FALSE(findToolCalculator("loan-payment"));
}

TEST(ToolCalculators, EveryUnitTableAndShapeHasItsCalculator) {
  // Each row of the tables is a calculator of its own, whatever the number of rows.
  for (const UnitTable& table : unitTables()) {
    // Ids are built as convert- plus the table id, so a new table needs a calculator under exactly
    // that name.
    const auto calculator = findToolCalculator("convert-" + table.id);
    ASSERT_TRUE(calculator.has_value()) << table.id;
    EXPECT_EQ(calculator->caption, table.caption);
    // The first choice group must list one option per table row.
    EXPECT_EQ(calculator->choiceGroups.at(0).options.size(), table.rows.size()) << table.id;
  }
  for (const Shape& shape : shapes()) {
    const auto calculator = findToolCalculator("shape-" + shape.id);
    ASSERT_TRUE(calculator.has_value()) << shape.id;
    EXPECT_EQ(calculator->fields.size(), shape.inputLabels.size()) << shape.id;
    // The calculator computes its own shape, not another row's.
    std::vector<std::string> ones(calculator->fields.size(), "1");
    const auto outcome = calculators::calculate(*calculator, ones, {});
    ASSERT_TRUE(std::holds_alternative<calculators::Calculation>(outcome)) << shape.id;
    std::vector<double> values(shape.inputLabels.size(), 1.0);
    const auto expected = computeShape(shape, values);
    const auto& results = std::get<calculators::Calculation>(outcome).results;
    ASSERT_EQ(results.size(), expected.size()) << shape.id;
    for (std::size_t k = 0; k < results.size(); ++k) EXPECT_DOUBLE_EQ(results[k], expected[k].value) << shape.id;
  }
}

TEST(ToolCalculators, ConversionShowsTheThreeBoxes) {
  const auto inch = run("convert-length", {{"value", "1"}}, {{"unit", "Inch"}});
  // The three boxes are the chosen unit, the metric result and the imperial result, each with
  // eight decimals; Inch's imperial column is inches, so 1 in appears twice.
  EXPECT_EQ(shown(inch), (std::vector<std::string>{"1.00000000 in", "2.54000000 cm", "1.00000000 in"}));
  // -1 is entered, yet the report shows 1.00000000 nmi: the sign is dropped before converting.
  const auto nautical = run("convert-length", {{"value", "-1"}}, {{"unit", "Mile (nautical/sea)"}});
  EXPECT_EQ(shown(nautical)[2], "6076.11548600 ft");  // 1852 m
  EXPECT_EQ(nautical.report,
            "Mile (nautical/sea) :                    1.00000000 nmi\n"
            "SI/metric :                    1.85200000 km\n"
            "Imperial :                 6076.11548600 ft\n");
}

TEST(ToolCalculators, TheBaseColumnCannotBeConvertedFrom) {
  const auto calculator = *findToolCalculator("convert-length");
  auto choices = calculators::initialChoices(calculator);
  choices[0] = static_cast<int>(calculators::findOption(calculator.choiceGroups[0], "Meter").value());
  // With Meter chosen, option 1 of choice group 1 is disabled while option 2 stays enabled.
  EXPECT_FALSE(calculators::isOptionEnabled(calculator, choices, 1, 1));
  EXPECT_TRUE(calculators::isOptionEnabled(calculator, choices, 1, 2));
}

TEST(ToolCalculators, WeatherAndTemperature) {
  // Wind chill and heat index take their inputs only as choices, picked by option names such as
  // -35 and 60.
  EXPECT_EQ(shown(run("wind-chill", {}, {{"temperature", "-35"}, {"wind", "60"}}))[0], "-84");
  EXPECT_EQ(shown(run("wind-chill", {}, {{"temperature", "40"}, {"wind", "5"}}))[0], "36");
  EXPECT_EQ(shown(run("heat-index", {}, {{"temperature", "100"}, {"humidity", "100"}}))[0], "184");
  // Without a units choice, 0 goes out in degrees Celsius: (0 - 32) x 5/9 = -17.78, shown to one
  // decimal; choosing Celsius turns 100 into 212, shown as a whole number.
  EXPECT_EQ(shown(run("convert-temperature", {{"temperature", "0"}}))[0], "Degrees Celsius : -17.8");
  EXPECT_EQ(shown(run("convert-temperature", {{"temperature", "100"}}, {{"units", "Celsius"}}))[0],
            "Degrees Fahrenheit : 212");
}

TEST(ToolCalculators, ShapesReportInputsAndResults) {
  const auto sphere = run("shape-sphere", {{"r", "1"}});
  // 4.1888 is 4/3 x 3.1416 and 12.5664 is 4 x 3.1416, both shown with four decimals.
  EXPECT_EQ(shown(sphere), (std::vector<std::string>{"4.1888", "12.5664"}));
  EXPECT_EQ(sphere.report,
            "Area & Volume of Common Shapes...\n"
            "Sphere\n"
            "Radius (r) :                             1\n"
            "Volume (V) :                        4.1888\n"
            "Surface area (A):                       12.5664\n");
  // Trapezoid area (2 + 4) / 2 x 3 = 9, still shown with four decimals.
  EXPECT_EQ(shown(run("shape-trapezoid", {{"a", "2"}, {"b", "4"}, {"h", "3"}}))[0], "9.0000");
}

TEST(ToolCalculators, HourlyWageAndMoneyCounter) {
  const auto wage = run("hourly-wage", {{"pay", "1000"}, {"hours", "40"}}, {{"frequency", "Monthly"}});
  EXPECT_EQ(shown(wage)[0], "5.68");
  EXPECT_NE(wage.report.find("Hourly Wage:           5.68"), std::string::npos) << wage.report;
  EXPECT_NE(wage.report.find("Monthly"), std::string::npos);
  // Leaving hours at its initial text makes the calculator refuse instead of producing a wage.
  EXPECT_TRUE(std::holds_alternative<calculators::Refusal>(run("hourly-wage", {{"pay", "1000"}}).outcome));
  // 2 x 100 dollars plus 3 pennies gives 200.03.
  EXPECT_EQ(shown(run("money-counter", {{"pennies", "3"}, {"dollars-100", "2"}}))[0], "200.03");
}

TEST(ToolCalculators, TimeCalculatorOnTheCommandLine) {
  // End is one day after start at hour 12, so the span is 129600 seconds: 1 day and 12 hours.
  const auto elapsed = run("time-elapsed", {{"start", "2002/01/01"}, {"end", "2002/01/02"}, {"end-hour", "12"}});
  EXPECT_EQ(shown(elapsed)[0], "1Days  12Hours  0Minutes  0Seconds");
  // The report echoes each moment in month/day/year hour:minute:second form.
  EXPECT_NE(elapsed.report.find("End  Date/Time Entered: 01/02/2002 12:00:00\n"), std::string::npos);
  // Start after end gives a negative span, and Elap Days shows -1 - 12/24 = -1.5.
  const auto swapped = run("time-elapsed", {{"start", "2002/01/02"}, {"start-hour", "12"}, {"end", "2002/01/01"}},
                           {{"function", "Elap Days"}});
  EXPECT_EQ(shown(swapped)[0], "-1.5Days");
  // An hour of 24 is refused.
  EXPECT_TRUE(std::holds_alternative<calculators::Refusal>(run("time-elapsed", {{"start-hour", "24"}}).outcome));

  // 2.3 decimal hours is 8280 seconds: 2 hours and 18 minutes.
  EXPECT_EQ(shown(run("time-convert", {{"decimal", "2.3"}}, {{"convert", "Decimal Time"}}))[0],
            "0Days  2Hours  18Minutes  0Seconds");
  // 1 day, 2 hours and 30 minutes is 24 + 2 + 0.5 = 26.5 hours.
  EXPECT_EQ(shown(run("time-convert", {{"days", "1"}, {"hours", "2"}, {"minutes", "30"}}))[0], "26.5Hours");
  // A decimal time of 20000000000 is refused with this exact message, trailing space included.
  const auto tooLarge = run("time-convert", {{"decimal", "20000000000"}}, {{"convert", "Decimal Time"}});
  ASSERT_TRUE(std::holds_alternative<calculators::Refusal>(tooLarge.outcome));
  EXPECT_EQ(std::get<calculators::Refusal>(tooLarge.outcome).message, "This number is too large. ");
}

}  // namespace
}  // namespace zentivo::tools
