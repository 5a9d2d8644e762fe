/*
 * Builds a calculator run the way its dialog would. It looks the calculator up by id, opens it
 * with its initial texts for a fixed calendar date and its initial choices, and overwrites the
 * fields and choice groups named by id. It then calculates once. Run keeps the description, texts,
 * choices and outcome together, so a test can read the calculation or the refusal and build the
 * save and print reports from the same record. An id that matches nothing fails the expectation,
 * and the run goes on with the other ids.
 */
#pragma once
// Runs a calculator as its dialog does, from field texts given by id.
#include <map>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "calculators/calculator_inputs.h"
#include "catalogue/calculator_catalogue.h"
#include "calculators/report_text.h"

namespace zentivo::financial::testing {

// One opened-and-calculated dialog: texts and choices are indexed like the description's fields
// and choice groups, and outcome holds either a Calculation or a Refusal.
struct Run {
  calculators::CalculatorDescription calculator;
  std::vector<std::string> texts;
  std::vector<int> choices;
  calculators::Outcome outcome;

  // std::get throws std::bad_variant_access on a refused outcome, so callers test refused() first
  // where a refusal is possible.
  const calculators::Calculation& calculation() const { return std::get<calculators::Calculation>(outcome); }
  bool refused() const { return std::holds_alternative<calculators::Refusal>(outcome); }
  // Empty text when the outcome is a calculation, so a failed ASSERT_FALSE(refused()) can stream
  // it either way.
  std::string refusal() const { return refused() ? std::get<calculators::Refusal>(outcome).message : std::string(); }

  // Rebuilds the history record from the stored texts and choices, and lays the calculation's
  // filled fields over the texts, so the report shows what the dialog shows after Calculate;
  // requires a calculation, not a refusal.
  std::string saveText(std::string_view lineEnd = "\n") const {
    const calculators::HistoryRecord record{calculators::readInputs(calculator, texts, choices), calculation()};
    const auto shownTexts = calculators::withFilledFields(texts, calculation());
    return calculators::saveReportText(calculator, calculators::ReportSource{record, shownTexts}, lineEnd);
  }
  // Same record and shown texts as saveText, but through the print report, which takes no line-end
  // argument.
  std::string printText() const {
    const calculators::HistoryRecord record{calculators::readInputs(calculator, texts, choices), calculation()};
    const auto shownTexts = calculators::withFilledFields(texts, calculation());
    return calculators::printReportText(calculator, calculators::ReportSource{record, shownTexts});
  }
};

inline Run runCalculator(const std::string& id, const std::map<std::string, std::string>& fields,
                         const std::map<std::string, std::string>& choices = {}) {
  auto calculator = catalogue::findCalculator(id);
  EXPECT_TRUE(calculator) << id;
  // Date fields open at one fixed calendar date, so reports and schedules that depend on it stay
  // the same on every run; outcome is empty until calculate below.
  Run run{*calculator, calculators::initialFieldTexts(*calculator, calculators::CalendarDate{2026, 1, 31}), calculators::initialChoices(*calculator), {}};
  for (const auto& [fieldId, text] : fields) {
    // Fields are applied in map key order, and each overwrites only its own text slot.
    const auto field = calculators::findField(run.calculator, fieldId);
    EXPECT_TRUE(field) << fieldId;
    // An unknown field id fails the test but is skipped, so the remaining fields are still
    // applied.
    if (field) run.texts[*field] = text;
  }
  for (const auto& [groupId, option] : choices) {
    const auto group = calculators::findChoiceGroup(run.calculator, groupId);
    EXPECT_TRUE(group) << groupId;
    if (!group) continue;
    // The option is looked up by its text within the group, as in {"compounding", "Monthly"}.
    const auto index = calculators::findOption(run.calculator.choiceGroups[*group], option);
    EXPECT_TRUE(index) << option;
    // The choice goes through selectChoice with the whole choice vector rather than being written
    // into run.choices directly.
    if (index) calculators::selectChoice(run.calculator, run.choices, *group, static_cast<int>(*index));
  }
  // Calculates once, after every field and choice is set, so results reflect all overrides
  // together.
  run.outcome = calculators::calculate(run.calculator, run.texts, run.choices);
  return run;
}

}  // namespace zentivo::financial::testing
