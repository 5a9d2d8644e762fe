/*
 * Turns a calculator's field texts into numbers and runs its Calculate step. readInputs converts
 * each field by its kind; calculate runs the text check, readInputs, the compute function, the
 * fields' lower bounds and the schedule check, then formats unworded results and refuses any
 * result that is not a number. fieldTextsOf goes the other way and writes a history record's
 * numbers back as field texts. The lookups and selectChoice serve the command line and the state
 * file, which name fields, groups and options by their ids and texts.
 */
#include "calculators/calculator_inputs.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "calculators/messages.h"
#include "calculators/printf_format.h"
#include "calculators/schedule_limit.h"
#include "calculators/text_number.h"

namespace zentivo::calculators {
namespace {

// Lengths must match first, then each byte is compared through tolower on unsigned char, so only
// ASCII letters fold.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Count and Flag use readCount. A date becomes its day number, or 0 when it does not parse. A list
// gives its number of entries. Amount and Rate fall through to readAmount.
double readField(const InputField& field, std::string_view text) {
  switch (field.kind) {
    case FieldKind::Count:
    case FieldKind::Flag:
      return readCount(text);
    case FieldKind::Date: {
      const auto date = parseDate(text);
      return date ? static_cast<double>(dayNumber(*date)) : 0.0;
    }
    case FieldKind::List:
      return static_cast<double>(readList(text).size());
    case FieldKind::Amount:
    case FieldKind::Rate:
      break;
  }
  return readAmount(text);
}

}  // namespace

// A date field with no initial text shows today in YYYY/MM/DD form; every other field shows its
// initialText.
std::vector<std::string> initialFieldTexts(const CalculatorDescription& calculator, const CalendarDate& today) {
  std::vector<std::string> texts;
  for (const auto& field : calculator.fields) {
    texts.push_back(field.kind == FieldKind::Date && field.initialText.empty() ? formatDate(today) : field.initialText);
  }
  return texts;
}

std::vector<int> initialChoices(const CalculatorDescription& calculator) {
  std::vector<int> choices;
  for (const auto& group : calculator.choiceGroups) choices.push_back(group.initialIndex);
  return choices;
}

// When there are fewer texts than fields, the missing ones read as empty text. Choices are padded
// with 0 or cut to the number of groups. The kept list is copied only for calculators with
// keepsList set.
CalculationInputs readInputs(const CalculatorDescription& calculator, const std::vector<std::string>& fieldTexts,
                             const std::vector<int>& choices, const std::vector<double>& keptList) {
  CalculationInputs inputs;
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    const std::string_view text = f < fieldTexts.size() ? std::string_view(fieldTexts[f]) : std::string_view();
    inputs.values.push_back(readField(calculator.fields[f], text));
    inputs.lists.push_back(calculator.fields[f].kind == FieldKind::List ? readList(text) : std::vector<double>{});
  }
  inputs.choices = choices;
  inputs.choices.resize(calculator.choiceGroups.size(), 0);
  if (calculator.keepsList) inputs.list = keptList;
  return inputs;
}

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "nan", "-nan", "inf" as printf writes them, not the letters inside a word.
bool hasNotANumberWord(std::string_view text) {
  for (const std::string_view word : {"nan", "inf"}) {
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
      const bool before = at == 0 || !isLetter(text[at - 1]);
      const bool after = at + word.size() >= text.size() || !isLetter(text[at + word.size()]);
      if (before && after) return true;
    }
  }
  return false;
}

// Checks the numeric results first, then every text the calculation would show: result texts,
// schedule lines, filled fields and worksheet rows. Headers are not checked.
bool showsNotANumber(const Calculation& calculation) {
  for (const double result : calculation.results) {
    if (!std::isfinite(result)) return true;
  }
  const auto anyText = [](const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const std::string& text) { return hasNotANumberWord(text); });
  };
  if (anyText(calculation.shown) || anyText(calculation.scheduleLines)) return true;
  for (const auto& [field, text] : calculation.filledFields) {
    if (hasNotANumberWord(text)) return true;
  }
  if (calculation.worksheet) {
    for (const auto& row : calculation.worksheet->rows) {
      if (anyText(row)) return true;
    }
  }
  return false;
}

}  // namespace

Outcome calculate(const CalculatorDescription& calculator, const std::vector<std::string>& fieldTexts,
                  const std::vector<int>& choices, const std::vector<double>& keptList) {
  if (calculator.checkTexts != nullptr) {
    // A refusal here returns before anything is read or computed.
    if (auto refusal = calculator.checkTexts(fieldTexts)) return *refusal;
  }
  const CalculationInputs inputs = readInputs(calculator, fieldTexts, choices, keptList);
  Outcome outcome = calculator.compute(inputs);
  // The calculator's own checks speak first; a value out of a field's bound is refused
  // where they would let it through.
  if (auto* refusal = std::get_if<Refusal>(&outcome)) {
    // A too-long schedule that names no field points at the field that sets the schedule's length,
    // so the dialog can focus it.
    if (refusal->message == messages::kScheduleTooLong && !refusal->field) refusal->field = calculator.scheduleField;
    return outcome;
  }
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    const auto& bound = calculator.fields[f].mustExceed;
    // Written as !(value > bound) so a NaN value is refused as well. For example, with mustExceed
    // 0 a value of 0 is refused and the refusal names field f.
    if (bound && !(inputs.values[f] > *bound)) return Refusal{std::string(messages::kValuesMakeNoSense), f};
  }
  // The outcome can only be a Calculation here, because a refusal from compute has already
  // returned.
  if (auto refusal = refuseUnsavableSchedule(std::get<Calculation>(outcome), calculator.scheduleField)) return *refusal;
  if (auto* calculation = std::get_if<Calculation>(&outcome)) {
    // Results the calculator did not word itself show with their display format.
    for (std::size_t r = calculation->shown.size(); r < calculator.results.size() && r < calculation->results.size(); ++r) {
      calculation->shown.push_back(formatText(calculator.results[r].displayFormat, {calculation->results[r]}));
    }
    // A result that is not a number comes from values that make no sense.
    if (showsNotANumber(*calculation)) return Refusal{std::string(messages::kValuesMakeNoSense)};
  }
  return outcome;
}

// Indexes beyond the texts are skipped; when a field is filled twice, the later entry wins.
std::vector<std::string> withFilledFields(std::vector<std::string> fieldTexts, const Calculation& calculation) {
  for (const auto& [field, text] : calculation.filledFields) {
    if (field < fieldTexts.size()) fieldTexts[field] = text;
  }
  return fieldTexts;
}

// A missing value reads as 0. Lists use the field's display format for each entry; dates are
// written back from their day number.
std::vector<std::string> fieldTextsOf(const CalculatorDescription& calculator, const CalculationInputs& inputs) {
  std::vector<std::string> texts;
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    const auto& field = calculator.fields[f];
    const double value = f < inputs.values.size() ? inputs.values[f] : 0.0;
    if (field.kind == FieldKind::Date) {
      texts.push_back(formatDate(dateFromDayNumber(static_cast<long long>(value))));
    } else if (field.kind == FieldKind::List) {
      texts.push_back(f < inputs.lists.size() ? listText(inputs.lists[f], field.displayFormat) : std::string());
    } else {
      texts.push_back(formatText(field.displayFormat, {value}));
    }
  }
  return texts;
}

std::optional<std::size_t> findField(const CalculatorDescription& calculator, std::string_view id) {
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    if (calculator.fields[f].id == id) return f;
  }
  return std::nullopt;
}

std::optional<std::size_t> findChoiceGroup(const CalculatorDescription& calculator, std::string_view id) {
  for (std::size_t g = 0; g < calculator.choiceGroups.size(); ++g) {
    if (calculator.choiceGroups[g].id == id) return g;
  }
  return std::nullopt;
}

// Returns the first match, compared without regard to ASCII case.
std::optional<std::size_t> findOption(const ChoiceGroup& group, std::string_view listText) {
  for (std::size_t o = 0; o < group.options.size(); ++o) {
    if (equalIgnoringCase(group.options[o].listText, listText)) return o;
  }
  return std::nullopt;
}

// Pads the choices to the number of groups before setting one; at() throws when the group is out
// of range. The calculator's rule then runs on the whole vector.
void selectChoice(const CalculatorDescription& calculator, std::vector<int>& choices, std::size_t group, int option) {
  choices.resize(calculator.choiceGroups.size(), 0);
  choices.at(group) = option;
  if (calculator.afterChoiceChange != nullptr) calculator.afterChoiceChange(choices, group);
}

bool isOptionEnabled(const CalculatorDescription& calculator, const std::vector<int>& choices, std::size_t group,
                     std::size_t option) {
  // With no rule set, every option is enabled.
  return calculator.optionEnabled == nullptr || calculator.optionEnabled(choices, group, option);
}

}  // namespace zentivo::calculators
