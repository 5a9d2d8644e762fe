#pragma once
// Runs a calculator as its dialog does, from field texts given by id.
#include <map>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "calculators/calculator_inputs.h"
#include "catalogue/calculator_catalogue.h"
#include "calculators/report_text.h"
#include "financial/framework_names.h"

namespace zentivo::financial::testing {

struct Run {
  CalculatorDescription calculator;
  std::vector<std::string> texts;
  std::vector<int> choices;
  Outcome outcome;

  const Calculation& calculation() const { return std::get<Calculation>(outcome); }
  bool refused() const { return std::holds_alternative<Refusal>(outcome); }
  std::string refusal() const { return refused() ? std::get<Refusal>(outcome).message : std::string(); }

  std::string saveText(std::string_view lineEnd = "\n") const {
    const HistoryRecord record{readInputs(calculator, texts, choices), calculation()};
    const auto shownTexts = withFilledFields(texts, calculation());
    return saveReportText(calculator, ReportSource{record, shownTexts}, lineEnd);
  }
  std::string printText() const {
    const HistoryRecord record{readInputs(calculator, texts, choices), calculation()};
    const auto shownTexts = withFilledFields(texts, calculation());
    return printReportText(calculator, ReportSource{record, shownTexts});
  }
};

inline Run runCalculator(const std::string& id, const std::map<std::string, std::string>& fields,
                         const std::map<std::string, std::string>& choices = {}) {
  auto calculator = catalogue::findCalculator(id);
  EXPECT_TRUE(calculator) << id;
  Run run{*calculator, initialFieldTexts(*calculator, CalendarDate{2026, 1, 31}), initialChoices(*calculator), {}};
  for (const auto& [fieldId, text] : fields) {
    const auto field = findField(run.calculator, fieldId);
    EXPECT_TRUE(field) << fieldId;
    if (field) run.texts[*field] = text;
  }
  for (const auto& [groupId, option] : choices) {
    const auto group = findChoiceGroup(run.calculator, groupId);
    EXPECT_TRUE(group) << groupId;
    if (!group) continue;
    const auto index = findOption(run.calculator.choiceGroups[*group], option);
    EXPECT_TRUE(index) << option;
    if (index) selectChoice(run.calculator, run.choices, *group, static_cast<int>(*index));
  }
  run.outcome = calculate(run.calculator, run.texts, run.choices);
  return run;
}

}  // namespace zentivo::financial::testing
