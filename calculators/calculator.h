#pragma once
// A calculator described once, as data: what its dialog shows, how it reads
// its fields, what it computes and how its report reads. The generic dialog,
// the command line and the state file all work from this description.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calculators/calendar_date.h"

namespace zentivo::calculators {

enum class FieldKind {
  Amount,  // money, read as a double
  Rate,    // percent, read as a double
  Count,   // years, months, periods or days, read as a whole number
  Date,    // a date picker; the value is its day number
  Flag,    // a check box: 1 checked, 0 not
  List,    // a growable list of amounts (cash flows, samples); its text is the values joined by ","
};

struct InputField {
  std::string id;           // stable key for the command line and the state file
  std::string label;        // as the dialog shows it
  FieldKind kind = FieldKind::Amount;
  std::string displayFormat;  // writing a history record back: "%.2f", "%.4f", "%d"
  std::string initialText;    // what the field holds when no history exists
  std::string reportSeparator = "  ";  // between label and text in the report
  // When set, the report line is this format of (label, value, line end), the
  // value read from the field's text; "%.0s" leaves a part out.
  std::string reportFormat{};
  // When set, Calculate refuses a value not above it (a step of 0 months, a rate of
  // -100 % or less) with the frame's "values do not make sense" message.
  std::optional<double> mustExceed{};
};

struct ChoiceOption {
  std::string listText;      // the drop-down item (and the command-line name)
  std::string radioCaption;  // the hidden radio button's caption, used in reports
};

struct ChoiceGroup {
  std::string id;     // "compounding", "series" or the calculator's own
  std::string label;  // "Compounding:", "Series:", ...
  std::vector<ChoiceOption> options;
  int initialIndex = 0;
  bool inReport = false;  // the report names the checked radio caption
  // A calculate button beside the list whose caption follows the chosen option
  // ("Calculate X" / "Calculate Y"); none when empty.
  std::vector<std::string> calculateCaptions = {};
};

struct ResultField {
  std::string id;
  std::string label;
  std::string displayFormat;  // the result field: "%.2f", "%.4f", "%d"
  std::string reportFormat;   // (label, value, line end), e.g. "%s%15.2f%4s"
};

// A schedule worksheet: header cells and rows of text cells.
struct WorksheetTable {
  std::string sheetName;
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
};

// The numbers of one calculation, as a history record keeps them.
struct CalculationInputs {
  std::vector<double> values;  // one per input field; counts integral; dates as day numbers
  std::vector<int> choices;    // selected option index per choice group
  std::vector<double> list;    // values the dialog keeps while open (cash flows, samples)
  // One per input field: the entries of a list field, empty for the others.
  // The field's own value is its number of entries.
  std::vector<std::vector<double>> lists;

  double number(std::size_t field) const { return values.at(field); }
  const std::vector<double>& listAt(std::size_t field) const { return lists.at(field); }
  int count(std::size_t field) const { return static_cast<int>(values.at(field)); }
  CalendarDate date(std::size_t field) const { return dateFromDayNumber(static_cast<long long>(values.at(field))); }
  int choice(std::size_t group) const { return choices.at(group); }
};

struct Calculation {
  std::vector<double> results;       // one per result field
  std::vector<std::string> shown;    // the result fields' texts, one per result field
  std::vector<std::string> scheduleLines;  // the list under the result, if any
  std::optional<WorksheetTable> worksheet; // the schedule as a worksheet, if saved as .xls
  // Fields the calculation fills in (the missing-variable solver): field index and text.
  std::vector<std::pair<std::size_t, std::string>> filledFields;
  // The dialog's kept list after this calculation, when the calculator keeps one.
  std::vector<double> list;
};

// A calculator that refuses its inputs says why; nothing else changes. The field at
// fault, when known, is where the dialog puts the focus.
struct Refusal {
  std::string message;
  std::optional<std::size_t> field{};
  // Fields changed even so (a list that took the entered value first).
  std::vector<std::pair<std::size_t, std::string>> filledFields{};
};

using Outcome = std::variant<Calculation, Refusal>;

// One entry of a calculator's result history.
struct HistoryRecord {
  CalculationInputs inputs;
  Calculation calculation;
};

// What a report is built from: the record on show and the fields' texts as the
// dialog shows them at that moment.
struct ReportSource {
  const HistoryRecord& record;
  const std::vector<std::string>& fieldTexts;
};

struct CalculatorDescription;

// The functions of a description may capture what they work on (a unit table, a shape),
// so one function serves every row of a table.
using ComputeFunction = std::function<Outcome(const CalculationInputs&)>;
using ReportBuilder =
    std::function<std::string(const CalculatorDescription&, const ReportSource&, std::string_view lineEnd)>;
// Whether the text of a field is acceptable before computing (fields exchanged
// as numbers); returns the refusal when it is not.
using InputCheck = std::function<std::optional<Refusal>(const std::vector<std::string>& fieldTexts)>;

// Adjusts the other choice groups after one changed (a loan's length unit
// follows its payment frequency).
using ChoiceRule = std::function<void(std::vector<int>& choices, std::size_t changedGroup)>;
using OptionEnabledRule = std::function<bool(const std::vector<int>& choices, std::size_t group, std::size_t option)>;
using FieldReadOnlyRule = std::function<bool(const std::vector<int>& choices, std::size_t field)>;

enum class WindowWidth { Half, TwoThirds };

struct CalculatorDescription {
  std::string id;       // short, stable, kebab-case
  std::string caption;  // the dialog's caption
  std::string calculateCaption;
  std::vector<InputField> fields;
  std::vector<ChoiceGroup> choiceGroups;
  std::vector<ResultField> results;
  ComputeFunction compute = nullptr;
  ReportBuilder printText = nullptr;  // Print; the default four-step report when null
  ReportBuilder saveText = nullptr;   // Save; the print text when null
  InputCheck checkTexts = nullptr;
  ChoiceRule afterChoiceChange = nullptr;
  OptionEnabledRule optionEnabled = nullptr;  // all enabled when null
  FieldReadOnlyRule fieldReadOnly = nullptr;  // all editable when null
  bool keepsHistory = true;
  bool keepsList = false;          // the dialog hands its kept list to each calculation
  bool hasSchedule = false;        // Save offers .txt and .xls of the schedule
  std::string worksheetName;       // the schedule's sheet when saved as .xls
  // The field whose count sets the schedule's length, named when the schedule is too long.
  std::optional<std::size_t> scheduleField{};
  std::string printRefusal;        // Print with no result shows this, when set
  WindowWidth windowWidth = WindowWidth::Half;
};

}  // namespace zentivo::calculators
