#pragma once
// Report texts of the calculators, as printed ("\n") or saved ("\r\n").
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculator.h"

namespace zentivo::calculators {

inline constexpr std::string_view kPrintLineEnd = "\n";
inline constexpr std::string_view kSaveLineEnd = "\r\n";

// Caption; each field's label, separator and text; the checked radio caption of
// each reported group; each result with its report format.
std::string defaultReportText(const CalculatorDescription& calculator, const ReportSource& source,
                              std::string_view lineEnd);

// The schedule list, each line followed by the line end.
std::string scheduleReportText(const CalculatorDescription& calculator, const ReportSource& source,
                               std::string_view lineEnd);

// The result texts the dialog shows after Calculate, one line each: the result's
// label and its field's text (a result shown in the input field it fills takes
// that field's label).
std::vector<std::string> resultLines(const CalculatorDescription& calculator, const Calculation& calculation);

// A label as one line of text: a label that breaks over lines in its dialog
// ("Residual value at \nend of productive life:") has its lines joined by a space.
std::string oneLineLabel(std::string_view label);
// A label and what follows it on a report line, with at least one space between.
// A report line of the small tools: the label, then the text right-aligned in 30 characters.
std::string valueLine(const std::string& label, const std::string& text, std::string_view lineEnd);

std::string labelled(std::string_view label, std::string_view rest);

std::string joinLines(const std::vector<std::string>& lines, std::string_view lineEnd);

// The text Print hands to the printer and the text Save writes.
std::string printReportText(const CalculatorDescription& calculator, const ReportSource& source);
std::string saveReportText(const CalculatorDescription& calculator, const ReportSource& source,
                           std::string_view lineEnd = kSaveLineEnd);
// The same text written piece by piece: a schedule goes out line by line, never joined.
void writeSaveReportText(const CalculatorDescription& calculator, const ReportSource& source, std::string_view lineEnd,
                         const std::function<void(std::string_view)>& write);

}  // namespace zentivo::calculators
