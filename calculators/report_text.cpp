/*
 * Builds the plain text of calculator reports and of the result lines shown after Calculate, from
 * a calculator description plus the texts and record of one run. Labels are flattened by
 * oneLineLabel and joined to their values by labelled, which adds a space only where one is
 * missing; each report line ends with the line end the caller passes. defaultReportText walks
 * fields, then reported choice groups, then results, in that order. Print and save each choose a
 * builder function, preferring the calculator's own printText or saveText to the default one.
 * writeSaveReportText hands a schedule to the writer line by line instead of as one string.
 */
#include "calculators/report_text.h"

#include "calculators/printf_format.h"
#include "calculators/text_number.h"

namespace zentivo::calculators {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Each CR or LF ends a line. Trailing spaces of the text so far are dropped, the blanks after the
// break are skipped, and one space is added unless nothing is kept yet. So "Residual value at
// \nend" gives "Residual value at end", and "\n  x" gives "x". A break at the very end leaves one
// trailing space ("abc\n" gives "abc ").
std::string oneLineLabel(std::string_view label) {
  std::string line;
  for (std::size_t k = 0; k < label.size(); ++k) {
    if (label[k] != '\r' && label[k] != '\n') {
      line += label[k];
      continue;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    while (k + 1 < label.size() && isBlank(label[k + 1])) ++k;
    if (!line.empty()) line += ' ';
  }
  return line;
}

std::string labelled(std::string_view label, std::string_view rest) {
  std::string line = oneLineLabel(label);
  // A space goes in only when both sides are non-empty and neither has a blank at the joint.
  // "Rate:" and "5" give "Rate: 5", while "Rate:" and "  5" are kept as "Rate:  5".
  if (!line.empty() && !rest.empty() && !isBlank(line.back()) && !isBlank(rest.front())) line += ' ';
  line += rest;
  return line;
}

std::string valueLine(const std::string& label, const std::string& text, std::string_view lineEnd) {
  // "%30s" pads the text on the left to 30 characters, so labelled adds no space of its own unless
  // the text already fills 30 characters or more.
  return labelled(label, formatText("%30s", {text})) + std::string(lineEnd);
}

// Every line gets a line end, the last one included; an empty list gives an empty string.
std::string joinLines(const std::vector<std::string>& lines, std::string_view lineEnd) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += lineEnd;
  }
  return text;
}

namespace {

// The checked radio caption; where two options share it, the drop-down text tells them apart.
std::string choiceReportLine(const ChoiceGroup& group, std::size_t option) {
  // The option index must be in range; defaultReportText checks it before calling. The caption
  // gets its list text only if another option has the same caption, e.g. "Monthly (in advance)".
  const ChoiceOption& chosen = group.options[option];
  for (std::size_t other = 0; other < group.options.size(); ++other) {
    if (other != option && group.options[other].radioCaption == chosen.radioCaption) {
      return chosen.radioCaption + " (" + chosen.listText + ")";
    }
  }
  return chosen.radioCaption;
}

// A report format whose first conversion takes the label ("%s%f%4s") formats the
// rest alone, so the label's lines join and a space always parts it from the value.
std::string labelledReportLine(const std::string& format, const std::string& label, double value,
                               std::string_view lineEnd) {
  // rfind with position 0 only tests whether the format begins with "%s". Otherwise the label goes
  // into the format whole, with any line breaks in it.
  if (format.rfind("%s", 0) != 0) return formatText(format, {label, value, lineEnd});
  // The "%s" is fed an empty string, so its width (if any) pads nothing the label would fill, and
  // labelled joins the flattened label in front.
  return labelled(label, formatText(format, {std::string(), value, lineEnd}));
}

}  // namespace

// Results and shown texts are paired up to the shorter of the two lists.
std::vector<std::string> resultLines(const CalculatorDescription& calculator, const Calculation& calculation) {
  std::vector<std::string> lines;
  for (std::size_t r = 0; r < calculator.results.size() && r < calculation.shown.size(); ++r) {
    std::string label = calculator.results[r].label;
    std::string text = calculation.shown[r];
    // An unlabelled result is one shown in an input field: it takes that field's label and the
    // filled text. A field index past the field list leaves the label empty.
    if (label.empty() && r < calculation.filledFields.size()) {
      const auto& [field, filled] = calculation.filledFields[r];
      if (field < calculator.fields.size()) label = calculator.fields[field].label;
      text = filled;
    }
    if (text.empty()) continue;  // a result the calculation left empty (an unchecked box)
    label = oneLineLabel(label);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    // With no label the text stands alone, with no leading space.
    lines.push_back(label.empty() ? text : label + " " + text);
  }
  return lines;
}

std::string defaultReportText(const CalculatorDescription& calculator, const ReportSource& source,
                              std::string_view lineEnd) {
  std::string text = calculator.caption;
  text += lineEnd;
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    const auto& field = calculator.fields[f];
    // A field with no recorded text reports as empty rather than being skipped.
    const std::string fieldText = f < source.fieldTexts.size() ? source.fieldTexts[f] : std::string();
    if (!field.reportFormat.empty()) {
      // Amounts and rates are read as amounts, and every other kind as a count, before the numeric
      // report format is applied.
      const double value = field.kind == FieldKind::Amount || field.kind == FieldKind::Rate ? readAmount(fieldText)
                                                                                             : readCount(fieldText);
      text += labelledReportLine(field.reportFormat, field.label, value, lineEnd);
      continue;
    }
    // The separator is appended to the flattened label, so labelled adds a space after it only if
    // the separator does not already end in a blank.
    text += labelled(oneLineLabel(field.label) + field.reportSeparator, fieldText);
    text += lineEnd;
  }
  const auto& choices = source.record.inputs.choices;
  for (std::size_t g = 0; g < calculator.choiceGroups.size(); ++g) {
    const auto& group = calculator.choiceGroups[g];
    // Groups left out of the report, or with no recorded choice, give no line at all.
    if (!group.inReport || g >= choices.size()) continue;
    const auto option = static_cast<std::size_t>(choices[g]);
    // An out-of-range option still writes the line end, which leaves an empty line.
    if (option < group.options.size()) text += choiceReportLine(group, option);
    text += lineEnd;
  }
  const auto& results = source.record.calculation.results;
  for (std::size_t r = 0; r < calculator.results.size() && r < results.size(); ++r) {
    const auto& result = calculator.results[r];
    // Each result uses its own report format through the same "%s" prefix handling as fields.
    text += labelledReportLine(result.reportFormat, result.label, results[r], lineEnd);
  }
  return text;
}

std::string scheduleReportText(const CalculatorDescription&, const ReportSource& source, std::string_view lineEnd) {
  return joinLines(source.record.calculation.scheduleLines, lineEnd);
}

std::string printReportText(const CalculatorDescription& calculator, const ReportSource& source) {
  // Print never uses saveText.
  const ReportBuilder builder = calculator.printText != nullptr ? calculator.printText : defaultReportText;
  return builder(calculator, source, kPrintLineEnd);
}

namespace {

// Save prefers saveText, then printText, then the default.
ReportBuilder saveBuilder(const CalculatorDescription& calculator) {
  if (calculator.saveText != nullptr) return calculator.saveText;
  return calculator.printText != nullptr ? calculator.printText : defaultReportText;
}

}  // namespace

std::string saveReportText(const CalculatorDescription& calculator, const ReportSource& source,
                           std::string_view lineEnd) {
  return saveBuilder(calculator)(calculator, source, lineEnd);
}

void writeSaveReportText(const CalculatorDescription& calculator, const ReportSource& source, std::string_view lineEnd,
                         const std::function<void(std::string_view)>& write) {
  const ReportBuilder builder = saveBuilder(calculator);
  // target only yields a pointer when the builder holds a plain function pointer of exactly that
  // type. A lambda or other callable gives null and takes the joined path.
  const auto* function = builder.target<decltype(&scheduleReportText)>();
  if (function == nullptr || *function != &scheduleReportText) {
    write(builder(calculator, source, lineEnd));
    return;
  }
  // The same bytes as joinLines gives, written without building one large string.
  for (const auto& line : source.record.calculation.scheduleLines) {
    write(line);
    write(lineEnd);
  }
}

}  // namespace zentivo::calculators
