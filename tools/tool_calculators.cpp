/*
 * Turns the tool pages into calculator descriptions. Each description lists its input fields,
 * choice groups and result slots. Its compute callback maps CalculationInputs either to a
 * Calculation (numbers in results, display texts in shown, optional scheduleLines) or to a Refusal
 * message. A printText callback, where one is set, rebuilds the report from a stored ReportSource.
 * The unit-table and shape descriptions are generated one per table or shape, with lambdas holding
 * references to them. toolCalculators collects every description in page order, and
 * findToolCalculator picks one out by id.
 */
#include "tools/tool_calculators.h"

#include <cmath>
#include <utility>

#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/rounding.h"
#include "tools/pay_and_money.h"
#include "tools/shapes.h"
#include "tools/temperature.h"
#include "tools/time_calculator.h"
#include "tools/unit_conversion.h"
#include "tools/weather_indices.h"

namespace zentivo::tools {
namespace {

// Each option gets its name both as its list text and as its value. The compute functions read
// back the index recorded in a choice, not the text, and initialIndex picks the option selected
// first.
calculators::ChoiceGroup choiceGroup(std::string id, std::string label, const std::vector<std::string>& names,
                             int initialIndex = 0) {
  calculators::ChoiceGroup group{std::move(id), std::move(label), {}, initialIndex, false};
  for (const auto& name : names) group.options.push_back({name, name});
  return group;
}

// Amount fields are read as floating numbers and formatted with "%f"; the initial text defaults to
// "0".
calculators::InputField amountField(std::string id, std::string label, std::string initialText = "0") {
  return {std::move(id), std::move(label), calculators::FieldKind::Amount, "%f", std::move(initialText)};
}

// Count fields carry "%d" and are read back through inputs.count as whole numbers; the initial
// text also defaults to "0".
calculators::InputField countField(std::string id, std::string label, std::string initialText = "0") {
  return {std::move(id), std::move(label), calculators::FieldKind::Count, "%d", std::move(initialText)};
}

// Turns the integer tables of the wind chill and heat index pages into option names in the same
// order, so option index k names table entry k.
std::vector<std::string> numberNames(const std::vector<int>& values) {
  std::vector<std::string> names;
  for (int value : values) names.push_back(std::to_string(value));
  return names;
}

// Used when the compute step has both numbers and preformatted texts; scheduleLines stays empty
// unless the caller sets it afterwards.
calculators::Calculation shownCalculation(std::vector<double> results, std::vector<std::string> shown) {
  calculators::Calculation calculation;
  calculation.results = std::move(results);
  calculation.shown = std::move(shown);
  return calculation;
}

std::string reportLine(const std::string& label, const std::string& text, std::string_view lineEnd) {
  return calculators::valueLine(label, text, lineEnd);
}

// An index past the recorded field texts yields an empty string instead of throwing.
std::string fieldText(const calculators::ReportSource& source, std::size_t field) {
  return field < source.fieldTexts.size() ? source.fieldTexts[field] : std::string();
}

// ---- unit tables: value, unit, from ----

enum UnitGroup : std::size_t { kUnitGroup = 0, kFromGroup = 1 };

// The "unit" choice's index selects the row. .at throws for an index outside the table, so the
// choices must have come from this table's row list.
const UnitRow& chosenRow(const UnitTable& table, const std::vector<int>& choices) {
  return table.rows.at(static_cast<std::size_t>(choices.at(kUnitGroup)));
}

// The "from" choice index is cast straight to UnitBox, relying on the option order unit, metric,
// imperial matching UnitBox's 0, 1, 2.
calculators::Outcome convertTableUnits(const UnitTable& table, const calculators::CalculationInputs& inputs) {
  const auto& row = chosenRow(table, inputs.choices);
  const auto from = static_cast<UnitBox>(inputs.choice(kFromGroup));
  const auto boxes = convertUnits(row, from, inputs.number(0));
  // convertUnits refuses only when starting from a column the row has no factor for; that option
  // is normally disabled by optionEnabled below.
  if (!boxes) return calculators::Refusal{"The " + row.name + " has no factor in that column."};
  const double values[] = {boxes->unit, boxes->metric, boxes->imperial};
  std::vector<std::string> shown;
  // Box 0 uses the table's unit format and boxes 1 and 2 the other format. The padded printf text
  // is stripped of its leading spaces before the unit is appended, so "%30.8f" applied to 2.54
  // becomes "2.54000000" followed by " cm".
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string& format = k == 0 ? table.unitReportFormat : table.otherReportFormat;
    const std::string padded = calculators::formatText(format, {values[k]});
    shown.push_back(padded.substr(padded.find_first_not_of(' ')) + " " + unitBoxUnit(row, static_cast<UnitBox>(k)));
  }
  // Results keep the three numbers in box order unit, metric, imperial, which unitTableReport
  // reads back by position.
  return shownCalculation({values[0], values[1], values[2]}, std::move(shown));
}

std::string unitTableReport(const UnitTable& table, const calculators::ReportSource& source, std::string_view lineEnd) {
  const auto& row = chosenRow(table, source.record.inputs.choices);
  const auto& results = source.record.calculation.results;
  // A record with fewer than three results, such as one with no calculation, prints only the
  // caption.
  if (results.size() < 3) return table.caption + std::string(lineEnd);
  return unitReport(table, row, {results[0], results[1], results[2]}, lineEnd);
}

// One calculator per unit table, each working on its own table.
}  // namespace

// Row names become the "unit" options in table order, so option k is table.rows[k], as chosenRow
// expects.
calculators::CalculatorDescription unitCalculator(const UnitTable& table) {
  std::vector<std::string> rowNames;
  for (const auto& row : table.rows) rowNames.push_back(row.name);
  calculators::CalculatorDescription calculator;
  calculator.id = "convert-" + table.id;
  calculator.caption = table.caption;
  calculator.calculateCaption = "Click here if you want the above unit to be converted to other units";
  calculator.fields = {amountField("value", "Value to convert:")};
  calculator.choiceGroups = {choiceGroup("unit", "Unit:", rowNames),
                             choiceGroup("from", "Convert from:", {"unit", "metric", "imperial"})};
  calculator.results = {{"unit", "Unit:", "", ""}, {"metric", table.metricLabel + ":", "", ""},
                        {"imperial", table.imperialLabel + ":", "", ""}};
  // Each lambda holds a reference to table, so the table must outlive the description.
  // toolCalculators passes entries of the static vector from unitTables(), which live for the
  // whole program.
  calculator.compute = [&table](const calculators::CalculationInputs& inputs) { return convertTableUnits(table, inputs); };
  calculator.printText = [&table](const calculators::CalculatorDescription&, const calculators::ReportSource& source,
                                  std::string_view lineEnd) { return unitTableReport(table, source, lineEnd); };
  // Only the "from" group is restricted: its metric or imperial option is disabled when the chosen
  // row lacks that column. The "unit" option and every row option stay enabled.
  calculator.optionEnabled = [&table](const std::vector<int>& choices, std::size_t group, std::size_t option) {
    return group != kFromGroup || canConvertFrom(chosenRow(table, choices), static_cast<UnitBox>(option));
  };
  calculator.keepsHistory = false;
  return calculator;
}

namespace {

// ---- temperature ----

calculators::Outcome convertTemperatureInputs(const calculators::CalculationInputs& inputs) {
  // The label and value text come from convertTemperature, but the stored number is computed
  // separately. Choice 0 (Fahrenheit) stores the Celsius value and choice 1 stores the Fahrenheit
  // value.
  const auto result = convertTemperature(inputs.number(0), static_cast<TemperatureScale>(inputs.choice(0)));
  const double value = inputs.choice(0) == 0 ? fahrenheitToCelsius(inputs.number(0))
                                             : celsiusToFahrenheit(inputs.number(0));
  return shownCalculation({value}, {result.label + " " + result.value});
}

std::string temperatureReportText(const calculators::CalculatorDescription&, const calculators::ReportSource& source,
                                  std::string_view lineEnd) {
  const auto& inputs = source.record.inputs;
  // A record without choices or values falls back to Fahrenheit and 0, so the report can still be
  // built from an empty record.
  const auto scale = inputs.choices.empty() ? TemperatureScale::Fahrenheit
                                            : static_cast<TemperatureScale>(inputs.choice(0));
  const auto result = convertTemperature(inputs.values.empty() ? 0.0 : inputs.number(0), scale);
  return temperatureReport(fieldText(source, 0), scale, result, lineEnd);
}

}  // namespace

calculators::CalculatorDescription temperatureCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = "convert-temperature";
  calculator.caption = kTemperatureTitle;
  calculator.calculateCaption = "Click here to convert temperature...";
  calculator.fields = {amountField("temperature", "Enter the temperature :")};
  calculator.choiceGroups = {choiceGroup("units", "Select  units for input:", {"Fahrenheit", "Celsius"})};
  calculator.results = {{"result", "Result:", "", ""}};
  calculator.compute = convertTemperatureInputs;
  calculator.printText = temperatureReportText;
  calculator.keepsHistory = false;
  return calculator;
}

namespace {

// ---- wind chill and heat index ----

calculators::Outcome windChillInputs(const calculators::CalculationInputs& inputs) {
  // The choices are indices into the same integer tables that numberNames turned into options, so
  // the option text and the looked-up number agree.
  const int temperature = windChillTemperatures().at(static_cast<std::size_t>(inputs.choice(0)));
  const int speed = windSpeeds().at(static_cast<std::size_t>(inputs.choice(1)));
  const int index = windChill(temperature, speed);
  return shownCalculation({static_cast<double>(index)}, {calculators::formatText("%d", {index})});
}

calculators::Outcome heatIndexInputs(const calculators::CalculationInputs& inputs) {
  const int temperature = heatIndexTemperatures().at(static_cast<std::size_t>(inputs.choice(0)));
  const int humidity = heatIndexHumidities().at(static_cast<std::size_t>(inputs.choice(1)));
  const int index = heatIndex(temperature, humidity);
  return shownCalculation({static_cast<double>(index)}, {calculators::formatText("%d", {index})});
}

// Caption, the two choices, the result line.
std::string choicesReport(const calculators::CalculatorDescription& calculator, const calculators::ReportSource& source,
                          std::string_view lineEnd) {
  std::string text = calculator.caption + std::string(lineEnd);
  // Stops at whichever runs out first, the description's groups or the recorded choices. Each
  // group prints its label with the listText of the chosen option.
  for (std::size_t g = 0; g < calculator.choiceGroups.size() && g < source.record.inputs.choices.size(); ++g) {
    const auto& group = calculator.choiceGroups[g];
    text += reportLine(group.label, group.options.at(static_cast<std::size_t>(source.record.inputs.choice(g))).listText,
                       lineEnd);
  }
  const auto& results = source.record.calculation.results;
  // The first result is printed with "%d", matching the whole-number index that windChillInputs
  // and heatIndexInputs stored.
  if (!results.empty()) text += reportLine(calculator.results[0].label, calculators::formatText("%d", {results[0]}), lineEnd);
  return text;
}

}  // namespace

calculators::CalculatorDescription windChillCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = "wind-chill";
  calculator.caption = "Calculate Wind Chill Index";
  calculator.calculateCaption = "Calculate";
  calculator.choiceGroups = {choiceGroup("temperature", "Actual temperature (F):", numberNames(windChillTemperatures())),
                             choiceGroup("wind", "Wind speed (mph):", numberNames(windSpeeds()))};
  calculator.results = {{"wind-chill", "The computed Wind Chill temperature is: ", "%d", ""}};
  calculator.compute = windChillInputs;
  calculator.printText = choicesReport;
  calculator.keepsHistory = false;
  return calculator;
}

calculators::CalculatorDescription heatIndexCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = "heat-index";
  calculator.caption = "Heat Index";
  calculator.calculateCaption = "Click here to calculate the Heat Index";
  calculator.choiceGroups = {choiceGroup("temperature", "Temperature (F):", numberNames(heatIndexTemperatures())),
                             choiceGroup("humidity", "Relative humidity (%):", numberNames(heatIndexHumidities()))};
  calculator.results = {{"heat-index", "The Heat Index is :  ", "%d", ""}};
  calculator.compute = heatIndexInputs;
  calculator.printText = choicesReport;
  calculator.keepsHistory = false;
  return calculator;
}

namespace {

// ---- shapes ----

// "Radius (r) :" gives the field id "r".
std::string shapeFieldId(const std::string& label) {
  // Takes the text between the first '(' and the first ')', so "Area (A) :" gives "A"; the same id
  // serves both the fields and the results of a shape.
  const auto open = label.find('(');
  return label.substr(open + 1, label.find(')') - open - 1);
}

calculators::Outcome shapeInputs(const Shape& shape, const calculators::CalculationInputs& inputs) {
  // Each shape result becomes one result number and one "%.4f" text, in the order computeShape
  // returns them. The result slots built from resultLabels assume that order.
  const auto results = computeShape(shape, inputs.values);
  calculators::Calculation calculation;
  for (const auto& result : results) {
    calculation.results.push_back(result.value);
    calculation.shown.push_back(calculators::formatText("%.4f", {result.value}));
  }
  return calculation;
}

// One calculator per shape, each working on its own shape.
}  // namespace

calculators::CalculatorDescription shapeCalculator(const Shape& shape) {
  calculators::CalculatorDescription calculator;
  calculator.id = "shape-" + shape.id;
  calculator.caption = "Area & Volume of Common Shapes: " + shape.name;
  calculator.calculateCaption = "Calculate";
  for (const auto& label : shape.inputLabels) calculator.fields.push_back(amountField(shapeFieldId(label), label));
  for (const auto& label : shape.resultLabels) calculator.results.push_back({shapeFieldId(label), label, "%.4f", ""});
  // Captures the shape by reference, as unitCalculator does with its table, so the shape must
  // outlive the description.
  calculator.compute = [&shape](const calculators::CalculationInputs& inputs) { return shapeInputs(shape, inputs); };
  calculator.printText = [&shape](const calculators::CalculatorDescription&, const calculators::ReportSource& source,
                                  std::string_view lineEnd) {
    // The report uses the field texts as typed and the "%.4f" texts already shown, so nothing is
    // recomputed.
    return shapeReport(shape, source.fieldTexts, source.record.calculation.shown, lineEnd);
  };
  calculator.keepsHistory = false;
  return calculator;
}

namespace {

// ---- hourly wage and money counter ----

calculators::Outcome hourlyWageInputs(const calculators::CalculationInputs& inputs) {
  // The first field is the pay amount, the second the weekly hours, and the single choice is the
  // pay frequency index.
  const double wage = hourlyWage(inputs.number(0), inputs.count(1), static_cast<PayFrequency>(inputs.choice(0)));
  // Any non-finite wage is refused with a message about the hours field instead of being shown.
  if (!std::isfinite(wage)) return calculators::Refusal{"Enter the hours worked per week."};
  // Rounded to cents before storing, so the stored number and its "%.2f" text show the same value.
  const double rounded = calculators::RoundToDecimals(wage, 2);
  return shownCalculation({rounded}, {calculators::formatText("%.2f", {rounded})});
}

}  // namespace

calculators::CalculatorDescription hourlyWageCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = std::string(kHourlyWageId);
  calculator.caption = "Calculate Hourly Wage...";
  calculator.calculateCaption = "Calculate";
  calculator.fields = {{"pay", "Gross Pay Check Amount:", calculators::FieldKind::Amount, "%.2f", ""},
                       {"hours", "Hours Worked per week:", calculators::FieldKind::Count, "%d", ""}};
  calculators::ChoiceGroup frequency = choiceGroup("frequency", "Frequency of Pay Checks", payFrequencyNames());
  frequency.inReport = true;
  calculator.choiceGroups = {frequency};
  calculator.results = {{"wage", "Hourly Wage:", "%.2f", "%s%15.2f%4s"}};
  calculator.compute = hourlyWageInputs;
  calculator.keepsHistory = false;
  return calculator;
}

namespace {

calculators::Outcome moneyCounterInputs(const calculators::CalculationInputs& inputs) {
  // Every field value goes to moneyTotal in the order of moneyKinds, which is the order the fields
  // were added in. The total is rounded to cents like the wage.
  const double total = calculators::RoundToDecimals(moneyTotal(inputs.values), 2);
  return shownCalculation({total}, {calculators::formatText("%.2f", {total})});
}

}  // namespace

calculators::CalculatorDescription moneyCounterCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = std::string(kMoneyCounterId);
  calculator.caption = "Money Counter...";
  calculator.calculateCaption = "Calculate";
  // These fields start with empty text rather than "0".
  for (const auto& kind : moneyKinds()) calculator.fields.push_back(countField(kind.id, kind.label, ""));
  calculator.results = {{"total", "Total:", "%.2f", "%s%15.2f%4s"}};
  calculator.compute = moneyCounterInputs;
  calculator.keepsHistory = false;
  return calculator;
}

namespace {

// ---- time calculator ----

enum TimeField : std::size_t { kStart = 0, kStartHour, kStartMinute, kStartSecond, kEnd, kEndHour, kEndMinute, kEndSecond };

// dateField is the index of a date field, and the hour, minute and second counts sit in the three
// fields after it. TimeField lays this out for both the start (0) and the end (4).
std::optional<DateTime> momentOf(const calculators::CalculationInputs& inputs, std::size_t dateField) {
  const DateTime moment{inputs.date(dateField), inputs.count(dateField + 1), inputs.count(dateField + 2),
                        inputs.count(dateField + 3)};
  // Only the time-of-day parts are range checked here. An hour of 24 or a minute of 60 makes the
  // moment invalid, and the whole calculation is refused.
  if (moment.hour < 0 || moment.hour > 23 || moment.minute < 0 || moment.minute > 59 || moment.second < 0 ||
      moment.second > 59) {
    return std::nullopt;
  }
  return moment;
}

calculators::Outcome elapsedTimeInputs(const calculators::CalculationInputs& inputs) {
  const auto start = momentOf(inputs, kStart);
  const auto end = momentOf(inputs, kEnd);
  if (!start || !end) return calculators::Refusal{"Hours run from 0 to 23, minutes and seconds from 0 to 59."};
  const auto function = static_cast<TimeFunction>(inputs.choice(0));
  const auto span = elapsedTime(*start, *end);
  // No result numbers are kept, only the value line for the chosen function; the full output block
  // goes into scheduleLines for the report.
  calculators::Calculation calculation = shownCalculation({}, {elapsedValueLine(span, function)});
  calculation.scheduleLines = {plainText(elapsedOutput(*start, *end, function))};
  return calculation;
}

calculators::Outcome convertTimeInputs(const calculators::CalculationInputs& inputs) {
  // Field 0 holds the decimal hours and fields 1 to 4 the days, hours, minutes and seconds. Both
  // sides are passed, and the direction decides which one is converted.
  const StandardTime standard{inputs.count(1), inputs.count(2), inputs.count(3), inputs.count(4)};
  const auto conversion = convertTime(static_cast<TimeDirection>(inputs.choice(0)), inputs.number(0), standard);
  if (!conversion) return calculators::Refusal{kTooLargeMessage};
  // Results hold the decimal hours followed by days, hours, minutes and seconds, whichever way the
  // conversion went. Choice 0 (ToStandard) shows the standard line, and choice 1 shows the decimal
  // line.
  calculators::Calculation calculation = shownCalculation(
      {conversion->decimalHours, static_cast<double>(conversion->standard.days),
       static_cast<double>(conversion->standard.hours), static_cast<double>(conversion->standard.minutes),
       static_cast<double>(conversion->standard.seconds)},
      {inputs.choice(0) == 0 ? standardLine(conversion->standard) : decimalLine(conversion->decimalHours)});
  calculation.scheduleLines = {plainText(conversion->output)};
  return calculation;
}

// The output field's text, as the time page shows it.
std::string timeOutputReport(const calculators::CalculatorDescription&, const calculators::ReportSource& source,
                             std::string_view lineEnd) {
  std::string text;
  // Blocks are joined with nothing between them, and each newline inside a block becomes lineEnd.
  // The same text therefore serves "\n" printing and "\r\n" files.
  for (const auto& block : source.record.calculation.scheduleLines) {
    for (char c : block) {
      if (c == '\n') text += lineEnd;
      else text += c;
    }
  }
  return text;
}

}  // namespace

calculators::CalculatorDescription elapsedTimeCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = "time-elapsed";
  calculator.caption = "Time Calculator";
  calculator.calculateCaption = "Calculate Time";
  // The field order must match TimeField, since momentOf reads by index: the start date, its hour,
  // minute and second, then the same four for the end.
  calculator.fields = {{"start", "Start Date/Time", calculators::FieldKind::Date, "", ""},
                       countField("start-hour", "Start hour"),
                       countField("start-minute", "Start minute"),
                       countField("start-second", "Start second"),
                       {"end", "End Date/Time", calculators::FieldKind::Date, "", ""},
                       countField("end-hour", "End hour"),
                       countField("end-minute", "End minute"),
                       countField("end-second", "End second")};
  calculator.choiceGroups = {choiceGroup("function", "Function", timeFunctionNames())};
  calculator.results = {{"elapsed", "Total Elapsed Time :", "", ""}};
  calculator.compute = elapsedTimeInputs;
  calculator.printText = timeOutputReport;
  calculator.keepsHistory = false;
  return calculator;
}

calculators::CalculatorDescription convertTimeCalculator() {
  calculators::CalculatorDescription calculator;
  calculator.id = "time-convert";
  calculator.caption = "Time Calculator";
  calculator.calculateCaption = "Convert";
  calculator.fields = {amountField("decimal", "(Hours)"), countField("days", "Days"), countField("hours", "Hours"),
                       countField("minutes", "Minutes"), countField("seconds", "Seconds")};
  // Initial index 1 selects "Standard Time", which casts to TimeDirection::ToDecimal. The page
  // therefore starts by converting days, hours, minutes and seconds into decimal hours.
  calculator.choiceGroups = {choiceGroup("convert", "Convert Time", {"Decimal Time", "Standard Time"}, 1)};
  calculator.results = {{"converted", "Converted time:", "", ""}};
  calculator.compute = convertTimeInputs;
  calculator.printText = timeOutputReport;
  calculator.keepsHistory = false;
  return calculator;
}

// The order here is the order of the pages: temperature, wind chill, heat index, one calculator
// per unit table, one per shape, hourly wage, money counter, elapsed time and time conversion.
std::vector<calculators::CalculatorDescription> toolCalculators() {
  std::vector<calculators::CalculatorDescription> all{temperatureCalculator(), windChillCalculator(),
                                                      heatIndexCalculator()};
  for (const UnitTable& table : unitTables()) all.push_back(unitCalculator(table));
  for (const Shape& shape : shapes()) all.push_back(shapeCalculator(shape));
  all.push_back(hourlyWageCalculator());
  all.push_back(moneyCounterCalculator());
  all.push_back(elapsedTimeCalculator());
  all.push_back(convertTimeCalculator());
  return all;
}

std::optional<calculators::CalculatorDescription> findToolCalculator(std::string_view id) {
  // Every call builds all descriptions anew and moves the first one whose id matches out of the
  // temporary vector, which lives until the loop ends. An unknown id gives no value.
  for (auto& calculator : toolCalculators()) {
    if (calculator.id == id) return std::move(calculator);
  }
  return std::nullopt;
}

}  // namespace zentivo::tools
