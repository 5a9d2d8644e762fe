// The frame with a calculator of the compounding-and-series kind, built here
// from the description alone, as the catalogue's later calculators will be.
#include <gtest/gtest.h>

#include "calculators/calculator_inputs.h"
#include "financial/choice_groups.h"
#include "calculators/report_text.h"
#include "calculators/rounding.h"
#include "financial/tvm_formulas.h"

namespace zentivo::financial {
namespace {

// Positions in the series table; 0 to 3 are the four used here, and the weekly test below reaches
// position 6.
const std::vector<std::size_t> kSeries = {0, 1, 2, 3};

// compute function: reads the annual rate from field 0, the payment from field 1 and the payment
// count from field 2, with compounding and series taken from choice groups 0 and 1.
calculators::Outcome discountedCashFlow(const calculators::CalculationInputs& in) {
  // The annual rate becomes a rate per payment from the chosen compounding and series entries; 12
  // with monthly compounding and monthly series gives 1 % a payment.
  const double i = periodicSeriesRate(in.number(0), compoundingAt({0, 1, 2, 3}, in.choice(0)), seriesAt(kSeries, in.choice(1)));
  calculators::Calculation calculation;
  // The count goes to the annuity as the number of payments, not converted from years: 10 with a
  // monthly series is ten payments; the value is rounded to cents.
  calculation.results = {calculators::RoundToDecimals(annuityPresentValue(in.number(1), i, in.count(2)), 2)};
  return calculation;
}

calculators::CalculatorDescription discountedCashFlowCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = "discounted-cash-flow";
  calculator.caption = "Calculate Discounted Cash Flow";
  // Each field: id, label, kind, display format and report format; an empty report format gives
  // the default line of label and text.
  calculator.fields = {{"rate", "Interest Rate:", calculators::FieldKind::Rate, "%.4f", ""},
                       {"payment", "Annual Payments: ", calculators::FieldKind::Amount, "%.2f", ""},
                       {"years", "Time in Years:", calculators::FieldKind::Count, "%d", ""}};
  // The compounding group offers the first four compounding entries and the series group the
  // kSeries entries, so choice indices run 0 to 3 in both.
  calculator.choiceGroups = {compoundingGroup({0, 1, 2, 3}), seriesGroup(kSeries)};
  // Result: id, label, shown format and report format; the report uses %f, so 947.13 appears there
  // as 947.130000.
  calculator.results = {{"present-value", "Present Value is   ", "%.2f", "%s%f%4s"}};
  calculator.compute = discountedCashFlow;
  return calculator;
}

TEST(DescriptionTest, CompoundingAndSeriesGroupsDriveTheFormulaAndTheReport) {
  const auto calculator = discountedCashFlowCalculator();
  ASSERT_EQ(calculator.choiceGroups[0].options.size(), 4u);
  EXPECT_EQ(calculator.choiceGroups[0].label, "Compounding:");
  EXPECT_EQ(calculator.choiceGroups[1].options[3].listText, "Monthly");
  const std::vector<std::string> texts = {"12", "100", "10"};
  const std::vector<int> choices = {3, 3};  // monthly compounding, monthly series
  const calculators::Outcome outcome = calculators::calculate(calculator, texts, choices);
  // std::get throws if the outcome is a refusal, which would fail the test here.
  const auto& calculation = std::get<calculators::Calculation>(outcome);
  // Ten monthly payments of 100 at 1 % a month.
  EXPECT_DOUBLE_EQ(calculation.results[0], 947.13);
  // The shown text uses the result's own %.2f format, not the report's %f.
  EXPECT_EQ(calculation.shown[0], "947.13");
  const calculators::HistoryRecord record{calculators::readInputs(calculator, texts, choices), calculation};
  // Saved report order: caption, one line per field with its label and text as entered, one line
  // per choice group naming the chosen option, then the result line, each ended by CRLF.
  EXPECT_EQ(calculators::saveReportText(calculator, calculators::ReportSource{record, texts}),
            "Calculate Discounted Cash Flow\r\n"
            "Interest Rate:  12\r\n"
            "Annual Payments:   100\r\n"
            "Time in Years:  10\r\n"
            "monthly compounding\r\n"
            "Monthly Series\r\n"
            "Present Value is   947.130000  \r\n");
}

TEST(DescriptionTest, FieldReportFormatsReplaceLabelAndText) {
  auto calculator = discountedCashFlowCalculator();
  // The format takes label, value and line end: "100abc" reads as 100 and prints right-aligned in
  // 12 columns, so the label is followed by seven spaces before "100.00".
  calculator.fields[1].reportFormat = "%s%12.2f%s";
  calculator.fields[2].reportFormat = "%.0s%5d%.0s";  // value only, no line end
  const std::vector<std::string> texts = {"12", "100abc", "10"};
  // Choices {0, 0}: the first option of each group, annual compounding and the first series.
  const calculators::HistoryRecord record{calculators::readInputs(calculator, texts, {0, 0}), std::get<calculators::Calculation>(calculators::calculate(calculator, texts, {0, 0}))};
  const std::string report = calculators::saveReportText(calculator, calculators::ReportSource{record, texts}, "\n");
  // The years line "   10" has no line end of its own, so the compounding line continues directly
  // after it.
  EXPECT_NE(report.find("Interest Rate:  12\nAnnual Payments:       100.00\n   10annual compounding\n"), std::string::npos)
      << report;
}

TEST(DescriptionTest, SeriesSubsetsMapToTheirTableEntries) {
  const std::vector<std::size_t> withWeekly = {0, 1, 2, 3, 6};
  EXPECT_EQ(seriesGroup(withWeekly).options[4].radioCaption, "Weekly Series ");
  // Position 4 of this subset maps to table entry 6, which has 365/7 payments a year.
  EXPECT_DOUBLE_EQ(seriesAt(withWeekly, 4).paymentsPerYear, 365.0 / 7.0);
  // Compounding entry 4 has different period counts for the rate (360) and for the calendar (365).
  EXPECT_DOUBLE_EQ(compoundingAt({0, 1, 2, 3, 4}, 4).ratePeriodsPerYear, 360.0);
  EXPECT_DOUBLE_EQ(compoundingAt({0, 1, 2, 3, 4}, 4).periodsPerYear, 365.0);
}

TEST(DescriptionTest, KeptListReachesOnlyCalculatorsThatKeepOne) {
  auto calculator = discountedCashFlowCalculator();
  // The fourth argument is a kept list; it reaches the inputs only when the calculator sets
  // keepsList.
  EXPECT_TRUE(calculators::readInputs(calculator, {}, {}, {1.0, 2.0}).list.empty());
  calculator.keepsList = true;
  EXPECT_EQ(calculators::readInputs(calculator, {}, {}, {1.0, 2.0}).list, (std::vector<double>{1.0, 2.0}));
}

calculators::CalculatorDescription withCashFlowList() {
  auto calculator = discountedCashFlowCalculator();
  // Appends a list field as field 3, after the three ordinary fields.
  calculator.fields.push_back({"flows", "Cash flows:", calculators::FieldKind::List, "%.2f", ""});
  return calculator;
}

struct ListCase {
  const char* name;
  const char* text;
  std::vector<double> values;
};

class ListFieldTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListFieldTest, ReadsCommaOrLineSeparatedValues) {
  const auto calculator = withCashFlowList();
  // The first three texts fill the ordinary fields; the parameter's text is the list.
  const auto inputs = calculators::readInputs(calculator, {"1", "2", "3", GetParam().text}, {0, 0});
  EXPECT_EQ(inputs.listAt(3), GetParam().values);
  // A list field's number is its count of values, and listAt on an ordinary field is empty.
  EXPECT_EQ(inputs.number(3), static_cast<double>(GetParam().values.size()));
  EXPECT_TRUE(inputs.listAt(0).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListFieldTest,
    ::testing::Values(ListCase{"Empty", "", {}}, ListCase{"Commas", "-1000,300.5,400", {-1000, 300.5, 400}},
                      ListCase{"Lines", "100\r\n200\n\n300\n", {100, 200, 300}},
                      ListCase{"BlanksSkipped", " 1 , ,2,", {1, 2}},
                      ListCase{"NonNumericIsZero", "abc,12x", {0, 12}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ListFieldTest, HistoryRecordWritesTheListBackWithItsFormat) {
  const auto calculator = withCashFlowList();
  const auto inputs = calculators::readInputs(calculator, {"1", "2", "3", "5\n-2.5"}, {0, 0});
  // Written back as one line, values joined by commas and each formatted with the field's %.2f, so
  // the line break becomes a comma.
  EXPECT_EQ(calculators::fieldTextsOf(calculator, inputs)[3], "5.00,-2.50");
}

TEST(ListFieldTest, ReportShowsTheValuesAfterTheLabel) {
  const auto calculator = withCashFlowList();
  const std::vector<std::string> texts = {"12", "100", "10", "1,2"};
  const calculators::HistoryRecord record{calculators::readInputs(calculator, texts, {3, 3}), std::get<calculators::Calculation>(calculators::calculate(calculator, texts, {3, 3}))};
  // The report shows the list text as entered, not reformatted to "1.00,2.00".
  EXPECT_NE(calculators::saveReportText(calculator, calculators::ReportSource{record, texts}, "\n").find("Cash flows:  1,2\n"), std::string::npos);
}

}  // namespace
}  // namespace zentivo::financial
