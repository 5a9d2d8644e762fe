/*
 * Builds the three statistics calculators (average, regression and chi-squared) as
 * CalculatorDescription values. Each has its fields, its results, a compute function and a print
 * function. Compute functions read inputs by field position, so the enums here must follow the
 * order of each field list. Each compute checks the declared count against the entered lists, runs
 * the statistics, and fills results, shown texts and schedule lines. The print functions later
 * write the schedule lines, or the chi-squared groups, back out as text.
 */
#include "tools/statistics/statistics_calculators.h"

#include <optional>

#include "calculators/field_helpers.h"
#include "calculators/messages.h"
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "tools/statistics/sample_entry.h"
#include "tools/statistics/sample_statistics.h"
#include "tools/statistics/statistics_messages.h"

namespace zentivo::tools {
namespace {

using calculators::CalculationInputs;
using calculators::Calculation;
using calculators::CalculatorDescription;
using calculators::formatText;
using calculators::Outcome;
using calculators::Refusal;

// A results-list line: the label and the value in its format, or the
// "cannot be computed" note in the same width.
std::string resultLine(const std::string& label, const std::string& format, std::optional<double> value) {
  if (value) return calculators::labelled(label, formatText(format, {*value}));
  // The width is what lies between '%' and '.'. Example: "%16.8f" gives "%16s", so the note lines
  // up with values in that column.
  const std::string width = format.substr(1, format.find('.') - 1);
  return calculators::labelled(label, formatText("%" + width + "s", {" " + std::string(messages::kCannotBeComputed)}));
}

std::string shownValue(const std::string& format, std::optional<double> value) {
  // Used for the shown boxes, which have no column width.
  return value ? formatText(format, {*value}) : std::string(messages::kCannotBeComputed);
}

// The samples the dialog holds: refused when fewer (or more) than declared.
std::optional<Refusal> checkSampleCount(const CalculationInputs& in, std::size_t countField,
                                        std::initializer_list<std::size_t> listFields) {
  // The count range is checked first, so the size_t casts below only see counts that passed it.
  const int count = in.count(countField);
  if (const auto message = sampleCountMessage(count)) return Refusal{std::string(*message)};
  for (const std::size_t field : listFields) {
    const std::size_t entered = in.listAt(field).size();
    // Each list field is checked in order, and the first one that is short or too long decides the
    // refusal.
    if (const auto message = fewerSamplesMessage(static_cast<std::size_t>(count), entered)) {
      return Refusal{std::string(*message)};
    }
    if (entered > static_cast<std::size_t>(count)) return Refusal{std::string(calculators::messages::kValuesMakeNoSense)};
  }
  return std::nullopt;
}

// The report is the stored schedule lines, each followed by the line end; the description is not
// used.
std::string linesReport(const CalculatorDescription&, const calculators::ReportSource& source, std::string_view lineEnd) {
  std::string text;
  for (const auto& line : source.record.calculation.scheduleLines) {
    text += line;
    text += lineEnd;
  }
  return text;
}

// One checked box of a results list: its line and its shown value.
struct ResultLine {
  std::string label;
  std::string format;
};

Calculation resultsList(const CalculationInputs& in, std::size_t firstFlag, const std::vector<ResultLine>& lines,
                        const std::vector<std::optional<double>>& values) {
  Calculation calculation;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Flags follow firstFlag in line order, and a nonzero count means checked.
    const bool checked = in.count(firstFlag + k) != 0;
    // Every line adds a result, with 0 for an empty value, so result positions stay fixed.
    // Unchecked lines get an empty shown text and no schedule line. The values must hold at least
    // one entry per line.
    calculation.results.push_back(values[k].value_or(0));
    calculation.shown.push_back(checked ? shownValue("%.8f", values[k]) : std::string());
    if (checked) calculation.scheduleLines.push_back(resultLine(lines[k].label, lines[k].format, values[k]));
  }
  return calculation;
}

// Average and standard deviation.
enum AverageField : std::size_t { kCount, kSamples, kFirstAverageFlag };

// The different widths make the values end in the same column in the report.
const std::vector<ResultLine>& averageLines() {
  static const std::vector<ResultLine> lines{
      {"Sum of Samples", "%30.8f"},
      {"Sum of Squares of  Samples", "%20.8f"},
      {"Mean Value of Samples", "%28.8f"},
      {"Standard deviation with \"n-1\"", "%16.8f"},
      {"Standard deviation with \" n \"", "%16.8f"},
      {"Variance", "%48.8f"},
  };
  return lines;
}

Outcome computeAverage(const CalculationInputs& in) {
  // Refused before any statistics run when the samples do not match the declared count.
  if (auto refusal = checkSampleCount(in, kCount, {kSamples})) return *refusal;
  const auto summary = summarize(in.listAt(kSamples));
  return resultsList(in, kFirstAverageFlag, averageLines(),
                     {summary.sum, summary.sumOfSquares, summary.mean, summary.sampleDeviation,
                      summary.populationDeviation, summary.variance});
}

// Linear regression.
enum RegressionField : std::size_t { kPairs, kX, kY, kFirstRegressionFlag, kPredictInput = kFirstRegressionFlag + 3 };

const std::vector<ResultLine>& regressionLines() {
  static const std::vector<ResultLine> lines{
      {"Correlation coefficient ( r ) ", "%20.8f"},
      {"a", "%60.8f"},
      {"b", "%60.8f"},
  };
  return lines;
}

// A count text of ten characters or more makes no sense.
std::optional<Refusal> checkPairCountText(const std::vector<std::string>& texts) {
  // Without texts there is nothing to check here; the count itself is still checked during
  // compute.
  if (texts.empty()) return std::nullopt;
  if (const auto message = countTextMessage(texts[kPairs], true)) return Refusal{std::string(*message)};
  return std::nullopt;
}

Outcome computeRegression(const CalculationInputs& in) {
  if (auto refusal = checkSampleCount(in, kPairs, {kX, kY})) return *refusal;
  const auto line = regress(in.listAt(kX), in.listAt(kY));
  auto calculation = resultsList(in, kFirstRegressionFlag, regressionLines(), {line.correlation, line.intercept, line.slope});
  // Choice 0 is "X", so any other choice predicts from y.
  const auto from = in.choice(0) == 0 ? PredictFrom::X : PredictFrom::Y;
  const auto predicted = predict(line, from, in.number(kPredictInput));
  // The prediction is the fourth result, after the three list values. It is shown whether or not
  // any flag is checked, and it never adds a schedule line.
  calculation.results.push_back(predicted.value_or(0));
  calculation.shown.push_back(shownValue("%.4f", predicted));
  return calculation;
}

// Chi-squared.
Outcome computeChiSquared(const CalculationInputs& in) {
  // Fields 0 to 3 are a, b, c and d in the order of the chi-squared fields.
  const auto value = chiSquared(in.count(0), in.count(1), in.count(2), in.count(3));
  if (!value) return Refusal{std::string(messages::kChiSquaredMissing)};
  Calculation calculation;
  // The verdict has no number, so its result slot holds 0.
  calculation.results = {*value, 0};
  calculation.shown = {formatText("%.3f", {*value}), std::string(chiSquaredVerdict(*value))};
  return calculation;
}

std::string chiSquaredReport(const CalculatorDescription&, const calculators::ReportSource& source,
                             std::string_view lineEnd) {
  const auto& in = source.record.inputs;
  std::string text;
  const char* groups[] = {"A", "B"};
  for (std::size_t g = 0; g < 2; ++g) {
    // Group A uses counts 0 and 1, and group B uses 2 and 3. Example: 10 and 20 give "GroupA
    // Successes   10  Failures   20".
    text += std::string("Group") + groups[g] +
            formatText("%10s%5d%10s%5d", {"Successes", in.count(2 * g), "Failures", in.count(2 * g + 1)});
    text += lineEnd;
  }
  const auto& results = source.record.calculation.results;
  // A record without results gets only the two group lines.
  if (!results.empty()) {
    text += "The chi-squared value is" + formatText("%10.3f", {results[0]});
    text += lineEnd;
  }
  return text;
}

calculators::InputField checkBox(std::string id, std::string label) {
  auto field = calculators::flagField(std::move(id), std::move(label));
  field.initialText = "1";  // every box checked when no history exists
  return field;
}

calculators::InputField sampleList(std::string id, std::string label) {
  // Lists are held with 15 significant digits.
  return calculators::listField(std::move(id), std::move(label), "%.15g");
}

}  // namespace

CalculatorDescription averageCalculator() {
  CalculatorDescription calculator;
  calculator.id = "statistics-average";
  calculator.caption = "Calculate Average, Standard Deviation";
  calculator.calculateCaption = "Click here to calculate Average, Standard Deviation....";
  calculator.fields = {
      calculators::countField("count", "How many numbers (ie, 'samples') will you be computing the average of?", "0"),
      sampleList("samples", "Samples:"),
      checkBox("sum", "Sum of Samples"),
      checkBox("sum-of-squares", "Sum of Squares of  Samples"),
      checkBox("mean", "Mean Value of Samples"),
      checkBox("deviation-n-1", "Standard deviation with population parameter as \"n-1\""),
      checkBox("deviation-n", "Standard deviation with population parameter as \"n\""),
      checkBox("variance", "Variance"),
  };
  // One result per average line, in the same order as the flags and values.
  for (const auto& line : averageLines()) {
    calculator.results.push_back(calculators::resultField("", line.label, "%.8f", ""));
  }
  const char* ids[] = {"sum", "sum-of-squares", "mean", "deviation-n-1", "deviation-n", "variance"};
  // Ids are given by position, so this array must have one entry per average line.
  for (std::size_t r = 0; r < calculator.results.size(); ++r) calculator.results[r].id = ids[r];
  calculator.compute = computeAverage;
  calculator.printText = linesReport;
  return calculator;
}

CalculatorDescription regressionCalculator() {
  CalculatorDescription calculator;
  calculator.id = "statistics-regression";
  calculator.caption = "Linear Regression Calculation (Correlation Coefficient)";
  calculator.calculateCaption = "Calculate Statistical Values...";
  calculator.fields = {
      calculators::countField("count",
                            "Number of samples you will be entering:\n(Note: Each sample will consist of an 'x' value "
                            "and a 'y' value)",
                            "2"),
      sampleList("x", "x values:"),
      sampleList("y", "y values:"),
      checkBox("r", "Correlation coefficient ( r ) "),
      checkBox("a", "a"),
      checkBox("b", "b"),
      calculators::amountField("predict-value", "Value to predict from:", "0"),
  };
  // Choice 0 ("X") is the default, and the second list gives the calculate caption for each
  // choice.
  calculator.choiceGroups = {
      {"predict", "Predict from:", {{"X", "X"}, {"Y", "Y"}}, 0, false, {"Calculate X", "Calculate Y"}}};
  calculator.results = {calculators::resultField("r", "Correlation coefficient ( r ) ", "%.8f", ""),
                        calculators::resultField("a", "a", "%.8f", ""), calculators::resultField("b", "b", "%.8f", ""),
                        calculators::resultField("prediction", "Predicted value:", "%.4f", "")};
  calculator.compute = computeRegression;
  // Only the regression adds the ten-character limit on the count text.
  calculator.checkTexts = checkPairCountText;
  calculator.printText = linesReport;
  return calculator;
}

CalculatorDescription chiSquaredCalculator() {
  CalculatorDescription calculator;
  calculator.id = "chi-squared";
  calculator.caption = "Chi - Squared Statistical Analysis...";
  calculator.calculateCaption = "Calculate";
  calculator.fields = {calculators::countField("a", "Group A Successes:", "0"),
                       calculators::countField("b", "Group A Failures:", "0"),
                       calculators::countField("c", "Group B Successes:", "0"),
                       calculators::countField("d", "Group B Failures:", "0")};
  calculator.results = {calculators::resultField("chi-squared", "The chi-squared value is", "%10.3f", ""),
                        calculators::resultField("verdict", "Conclusion:", "%s", "")};
  calculator.compute = computeChiSquared;
  calculator.printText = chiSquaredReport;
  return calculator;
}

// The calculators are returned in this fixed order: average, regression, chi-squared.
std::vector<CalculatorDescription> statisticsCalculators() {
  return {averageCalculator(), regressionCalculator(), chiSquaredCalculator()};
}

}  // namespace zentivo::tools
