#pragma once
// Short constructors for the usual kinds of input field.
#include <string>

#include "calculators/calculator.h"

namespace zentivo::calculators {

inline InputField amountField(std::string id, std::string label, std::string initial = "") {
  return {std::move(id), std::move(label), FieldKind::Amount, "%.2f", std::move(initial)};
}
// A rate of -100 % or less would take more than everything away.
inline constexpr double kLowestRate = -100;

inline InputField rateField(std::string id, std::string label, std::string initial = "") {
  InputField field{std::move(id), std::move(label), FieldKind::Rate, "%.4f", std::move(initial)};
  field.mustExceed = kLowestRate;
  return field;
}
inline InputField countField(std::string id, std::string label, std::string initial = "") {
  return {std::move(id), std::move(label), FieldKind::Count, "%d", std::move(initial)};
}
// Months from one payment or period to the next: at least one.
inline InputField monthStepField(std::string id, std::string label, std::string initial = "") {
  InputField field = countField(std::move(id), std::move(label), std::move(initial));
  field.mustExceed = 0;
  return field;
}

// An empty initial text means today's date.
inline InputField dateField(std::string id, std::string label) {
  return {std::move(id), std::move(label), FieldKind::Date, "", ""};
}

// A check box; its text is "1" when checked.
inline InputField flagField(std::string id, std::string label) {
  return {std::move(id), std::move(label), FieldKind::Flag, "%d", "0"};
}

// A growable list of values, shown and reported with `format` each.
inline InputField listField(std::string id, std::string label, std::string format = "%.2f") {
  return {std::move(id), std::move(label), FieldKind::List, std::move(format), ""};
}

// One result shown with its format and reported as label, value, line end.
inline ResultField resultField(std::string id, std::string label, std::string displayFormat, std::string reportFormat) {
  return {std::move(id), std::move(label), std::move(displayFormat), std::move(reportFormat)};
}

}  // namespace zentivo::calculators
