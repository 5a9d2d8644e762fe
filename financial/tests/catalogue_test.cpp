/*
 * Checks the catalogue as a whole. Ids and field ids must be unique kebab-case, and each menu page
 * must point at calculators that exist. Every calculator must survive the generic dialog cycle:
 * initial texts, calculate, history record, write-back, print and save reports. The write-back
 * must format each field with its own format.
 */
#include "financial/catalogue.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "calculators/calculator_inputs.h"
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/result_history.h"
#include "tools/tool_calculators.h"
#include "financial/framework_names.h"

namespace zentivo::financial {
namespace {

// Calculator ids are unique across the whole catalogue, field ids only within their calculator,
// and each calculator needs a compute function.
TEST(CatalogueTest, IdsAreUniqueKebabCaseAndFieldsAreNamed) {
  std::set<std::string> ids;
  // Lowercase letters and digits in words joined by single hyphens, as in "loan-payment"; a
  // leading, trailing or doubled hyphen fails.
  const std::regex kebab("[a-z0-9]+(-[a-z0-9]+)*");
  for (const auto& calculator : allCalculators()) {
    EXPECT_TRUE(std::regex_match(calculator.id, kebab)) << calculator.id;
    EXPECT_TRUE(ids.insert(calculator.id).second) << calculator.id;
    EXPECT_NE(calculator.compute, nullptr) << calculator.id;
    std::set<std::string> fieldIds;
    for (const auto& field : calculator.fields) {
      EXPECT_TRUE(std::regex_match(field.id, kebab)) << calculator.id << " " << field.id;
      EXPECT_TRUE(fieldIds.insert(field.id).second) << calculator.id << " " << field.id;
    }
    // A calculator has a schedule exactly when it names a worksheet, in both directions.
    EXPECT_EQ(calculator.hasSchedule, !calculator.worksheetName.empty()) << calculator.id;
  }
}

TEST(CatalogueTest, FinancialOnePageOpensEightCalculators) {
  const auto buttons = financialOneButtons();
  // ASSERT so the indexing of the first and eighth button below cannot run past a shorter list.
  ASSERT_EQ(buttons.size(), 8u);
  EXPECT_EQ(buttons[0].text, "Calculate Loan Payments");
  EXPECT_EQ(buttons[7].text, "Calculate Effective Interest Rate");
  for (const auto& button : buttons) EXPECT_TRUE(findCalculator(button.calculatorId)) << button.text;
}

TEST(CatalogueTest, FinancialTwoPageListsNineCategoriesWithSuffixes) {
  const auto categories = financialTwoCategories();
  ASSERT_EQ(categories.size(), 9u);
  EXPECT_EQ(categories[0].title, "Bond Calculations");
  // The entry text keeps its two spaces before the suffix and the spaced hyphen as they stand.
  EXPECT_EQ(categories[0].entries[0].text(), "Bonds:Yield To Maturity Or Call Date  (semi - annual)");
  EXPECT_EQ(categories[8].title, "Other Calculators");
  std::size_t built = 0;
  for (const auto& category : categories) {
    for (const auto& entry : category.entries) {
      // Entries without a calculator id are neither checked nor counted; the rest may open either
      // a catalogue calculator or a tool calculator.
      if (entry.calculatorId.empty()) continue;
      EXPECT_TRUE(findCalculator(entry.calculatorId) || tools::findToolCalculator(entry.calculatorId)) << entry.title;
      ++built;
    }
  }
  EXPECT_EQ(built, 42u);  // every entry, the hourly wage and the money counter included
}

// The generic dialog's whole cycle for every calculator: open with the initial
// texts, calculate, keep the record, write it back, build both reports.
TEST(CatalogueTest, EveryCalculatorRunsThroughTheDialogCycle) {
  for (const auto& calculator : allCalculators()) {
    const auto texts = initialFieldTexts(calculator, CalendarDate{2026, 3, 1});
    const auto choices = initialChoices(calculator);
    const Outcome outcome = calculate(calculator, texts, choices);
    // A refusal on the initial texts is acceptable, as long as it carries a message to show.
    if (std::holds_alternative<Refusal>(outcome)) {
      EXPECT_FALSE(std::get<Refusal>(outcome).message.empty()) << calculator.id;
      continue;
    }
    const auto& calculation = std::get<Calculation>(outcome);
    // One shown text per declared result, so report lines can pair each result with its label.
    EXPECT_EQ(calculation.shown.size(), calculator.results.size()) << calculator.id;
    ResultHistory history;
    history.add({readInputs(calculator, texts, choices), calculation});
    // Writes the stored inputs back as field texts, one per field, as the dialog does when a
    // history record is recalled.
    const auto shownTexts = fieldTextsOf(calculator, history.current()->inputs);
    EXPECT_EQ(shownTexts.size(), calculator.fields.size()) << calculator.id;
    const ReportSource source{*history.current(), shownTexts};
    // The print report uses bare newlines, while the saved report below ends its lines with CRLF
    // and never contains an empty line.
    EXPECT_EQ(printReportText(calculator, source).find('\r'), std::string::npos) << calculator.id;
    const std::string saved = saveReportText(calculator, source);
    EXPECT_NE(saved.find("\r\n"), std::string::npos) << calculator.id;
    EXPECT_EQ(saved.find("\n\n"), std::string::npos) << calculator.id;
  }
}

TEST(CatalogueTest, HistoryWriteBackUsesEachFieldsFormat) {
  const auto calculator = *findCalculator("investment-future-value");
  // Texts in field order; readInputs is given no choices.
  const auto texts = std::vector<std::string>{"1000", "12", "12", "1", "2026/01/31"};
  const auto inputs = readInputs(calculator, texts, {});
  // Each text comes back through its field's own printf format: 1000 under two decimals is
  // "1000.00", the third field's 12 under four decimals is "12.0000", while the second and fourth
  // fields and the date keep their text.
  EXPECT_EQ(fieldTextsOf(calculator, inputs),
            (std::vector<std::string>{"1000.00", "12", "12.0000", "1", "2026/01/31"}));
}

}  // namespace
}  // namespace zentivo::financial
