/*
 * Checks the catalogue against what the rest of the suite relies on: unique kebab-case ids and
 * field ids, one state slot per calculator, the buttons and categories each sheet page shows, a
 * way to reach every calculator, and a full pass of each description through the generic dialog
 * cycle. The tests call only the catalogue's public functions and the calculators' input, history
 * and report helpers.
 */
#include "catalogue/calculator_catalogue.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "calculators/calculator_inputs.h"
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "calculators/result_history.h"

namespace zentivo::catalogue {
using namespace calculators;
namespace {

TEST(CatalogueTest, IdsAreUniqueKebabCaseAndFieldsAreNamed) {
  std::set<std::string> ids;
  // Lowercase letters and digits in runs joined by single hyphens; "a--b", "-a" and capitals do
  // not match.
  const std::regex kebab("[a-z0-9]+(-[a-z0-9]+)*");
  for (const auto& calculator : allCalculators()) {
    EXPECT_TRUE(std::regex_match(calculator.id, kebab)) << calculator.id;
    // insert gives false in .second for a repeat, which flags a duplicate id.
    EXPECT_TRUE(ids.insert(calculator.id).second) << calculator.id;
    EXPECT_NE(calculator.compute, nullptr) << calculator.id;
    std::set<std::string> fieldIds;
    for (const auto& field : calculator.fields) {
      EXPECT_TRUE(std::regex_match(field.id, kebab)) << calculator.id << " " << field.id;
      EXPECT_TRUE(fieldIds.insert(field.id).second) << calculator.id << " " << field.id;
    }
    // A calculator has a schedule exactly when it names a worksheet.
    EXPECT_EQ(calculator.hasSchedule, !calculator.worksheetName.empty()) << calculator.id;
  }
}

// Each entry describes the calculator of its id, and no two calculators share a
// slot of the state file.
TEST(CatalogueTest, EntriesDescribeTheirIdAndKeepSlotsApart) {
  std::set<settings::StateSlot> slots;
  for (const auto& entry : entries()) {
    EXPECT_EQ(entry.describe().id, entry.id);
    if (entry.slot) {
      // A repeated slot fails the insert, since two calculators would then share saved inputs.
      EXPECT_TRUE(slots.insert(*entry.slot).second) << entry.id;
    }
    // stateSlotOf must agree with the entry, including none for entries that keep no inputs.
    EXPECT_EQ(stateSlotOf(entry.id), entry.slot) << entry.id;
  }
  EXPECT_FALSE(stateSlotOf("no-such"));
  EXPECT_FALSE(findCalculator("no-such"));
}

TEST(CatalogueTest, FinancialOnePageOpensEightCalculators) {
  const auto buttons = pageButtons(Page::FinancialOne);
  ASSERT_EQ(buttons.size(), 8u);
  EXPECT_EQ(buttons[0].text, "Calculate Loan Payments");
  EXPECT_EQ(buttons[0].entries.at(0).id, "loan-payment");
  EXPECT_EQ(buttons[7].text, "Calculate Effective Interest Rate");
  for (const auto& button : buttons) {
    // Each Financial 1 button opens exactly one calculator, which keeps its inputs.
    ASSERT_EQ(button.entries.size(), 1u) << button.text;
    EXPECT_TRUE(button.entries[0].slot) << button.text;
  }
}

TEST(CatalogueTest, FinancialTwoPageListsNineCategoriesWithSuffixes) {
  const auto categories = financialTwoCategories();
  // Eight financial categories plus "Other Calculators", which holds the hourly wage and money
  // counter.
  ASSERT_EQ(categories.size(), 9u);
  EXPECT_EQ(categories[0].title, "Bond Calculations");
  EXPECT_EQ(categories[0].entries[0].placement.text, "Bonds:Yield To Maturity Or Call Date  (semi - annual)");
  EXPECT_EQ(categories[3].title, "Loan and Leasing Calculations");
  EXPECT_EQ(categories[3].entries.back().id, "missing-variable");
  EXPECT_EQ(categories[8].title, "Other Calculators");
  std::size_t listed = 0;
  for (const auto& category : categories) listed += category.entries.size();
  EXPECT_EQ(listed, 43u);  // every entry, the hourly wage and the money counter included
}

// Calculators sharing a text share one button, which opens the first of them.
TEST(CatalogueTest, PagesOfButtonsGroupTheirCalculators) {
  struct PageCase {
    Page page;
    std::size_t buttons;
    std::string firstText;
    std::vector<std::string> firstIds;
  };
  // Each case gives the page's button count, its first button text and the ids that button opens,
  // in order.
  const PageCase cases[] = {
      {Page::Statistical, 3, "Calculate Averages, Standard Deviations", {"statistics-average"}},
      {Page::UnitConversions, 7, "Convert Temperatures (F <--> C)", {"convert-temperature"}},
      {Page::Geometric, 1, "Area && Volume of Common Shapes",
       {"shape-rectangle", "shape-triangle", "shape-pythagorean", "shape-trapezoid", "shape-circle", "shape-cone",
        "shape-sphere", "shape-cylinder"}},
      {Page::Mathematical, 4, "Calculate or Verify Prime Numbers...", {"prime-check", "prime-list"}},
  };
  for (const auto& test : cases) {
    const auto buttons = pageButtons(test.page);
    ASSERT_EQ(buttons.size(), test.buttons) << test.firstText;
    EXPECT_EQ(buttons[0].text, test.firstText);
    std::vector<std::string> ids;
    for (const auto& entry : buttons[0].entries) ids.push_back(entry.id);
    EXPECT_EQ(ids, test.firstIds);
  }
  // Button 1 is the weather button: wind chill comes first, so heat index is second.
  const auto weather = pageButtons(Page::UnitConversions).at(1);
  EXPECT_EQ(weather.entries.size(), 2u);
  EXPECT_EQ(weather.entries.at(1).id, "heat-index");
}

// Every calculator is on a page: a button, a list entry or the time page.
TEST(CatalogueTest, EveryCalculatorIsReachableFromTheSheet) {
  std::set<std::string> reachable;
  // Financial 2 is checked through its categories and the Time page separately below, since its
  // entries have empty button text.
  for (const Page page : {Page::FinancialOne, Page::Statistical, Page::UnitConversions, Page::Geometric,
                          Page::Mathematical}) {
    for (const auto& button : pageButtons(page)) {
      for (const auto& entry : button.entries) reachable.insert(entry.id);
    }
  }
  for (const auto& category : financialTwoCategories()) {
    for (const auto& entry : category.entries) reachable.insert(entry.id);
  }
  for (const auto& entry : entries()) {
    if (entry.placement.page == Page::Time) {
      EXPECT_EQ(entry.layout, Layout::TimePage) << entry.id;
      continue;
    }
    EXPECT_TRUE(reachable.count(entry.id)) << entry.id;
  }
}

// The generic dialog's whole cycle for every calculator: open with the initial
// texts, calculate, keep the record, write it back, build both reports.
TEST(CatalogueTest, EveryCalculatorRunsThroughTheDialogCycle) {
  for (const auto& calculator : allCalculators()) {
    // A fixed date keeps date-dependent initial texts the same on every run.
    const auto texts = initialFieldTexts(calculator, CalendarDate{2026, 3, 1});
    const auto choices = initialChoices(calculator);
    const Outcome outcome = calculate(calculator, texts, choices);
    // A calculator may refuse its initial texts, but then must say why.
    if (std::holds_alternative<Refusal>(outcome)) {
      EXPECT_FALSE(std::get<Refusal>(outcome).message.empty()) << calculator.id;
      continue;
    }
    const auto& calculation = std::get<Calculation>(outcome);
    EXPECT_EQ(calculation.shown.size(), calculator.results.size()) << calculator.id;
    ResultHistory history;
    history.add({readInputs(calculator, texts, choices), calculation});
    // Writes the kept inputs back to field texts, one per field.
    const auto shownTexts = fieldTextsOf(calculator, history.current()->inputs);
    EXPECT_EQ(shownTexts.size(), calculator.fields.size()) << calculator.id;
    const ReportSource source{*history.current(), shownTexts};
    EXPECT_EQ(printReportText(calculator, source).find('\r'), std::string::npos) << calculator.id;
    const std::string saved = saveReportText(calculator, source);
    // The saved report uses CRLF line ends and never two bare line feeds together.
    EXPECT_NE(saved.find("\r\n"), std::string::npos) << calculator.id;
    EXPECT_EQ(saved.find("\n\n"), std::string::npos) << calculator.id;
  }
}

TEST(CatalogueTest, HistoryWriteBackUsesEachFieldsFormat) {
  const auto calculator = *findCalculator("investment-future-value");
  const auto texts = std::vector<std::string>{"1000", "12", "12", "1", "2026/01/31"};
  const auto inputs = readInputs(calculator, texts, {});
  // Each text returns in its field's format: "1000" gains two decimals, the third "12" four, and
  // the other texts come back as typed.
  EXPECT_EQ(fieldTextsOf(calculator, inputs),
            (std::vector<std::string>{"1000.00", "12", "12.0000", "1", "2026/01/31"}));
}

}  // namespace
}  // namespace zentivo::catalogue
