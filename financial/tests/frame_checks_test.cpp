// What the frame gives every calculator of the catalogue: refused inputs name the
// field at fault, and a report names every choice that changed its result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "calculators/calculator_inputs.h"
#include "catalogue/calculator_catalogue.h"
#include "calculators/messages.h"
#include "calculators/report_text.h"
#include "financial/tests/calculator_runner.h"
#include "tools/tool_calculators.h"

namespace zentivo::financial {
namespace {

using testing::runCalculator;

// The index of the field a refusal names, or nullopt when the run calculated or the refusal names
// no field.
std::optional<std::size_t> refusedField(const testing::Run& run) {
  return run.refused() ? std::get<calculators::Refusal>(run.outcome).field : std::nullopt;
}

struct FieldCase {
  const char* title;
  const char* calculator;
  std::map<std::string, std::string> fields;
  const char* message;  // the text, fixed by the calculator
  const char* field;    // where the focus goes
};

// Lets gtest print a failing case by its title.
void PrintTo(const FieldCase& test, std::ostream* out) { *out << test.title; }

class RefusedFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RefusedFieldTest, KeepsItsMessageAndNamesTheFieldAtFault) {
  const auto run = runCalculator(GetParam().calculator, GetParam().fields);
  ASSERT_TRUE(run.refused());
  EXPECT_EQ(run.refusal(), GetParam().message);
  // Both sides are optional indices, so a refusal without a field fails against a field that
  // exists.
  EXPECT_EQ(refusedField(run), calculators::findField(run.calculator, GetParam().field));
}

// Strings with static storage, so the c_str() pointers in the cases below stay valid for the whole
// run.
const std::string kSenseless(calculators::messages::kValuesMakeNoSense);
const std::string kMissing(calculators::messages::kInformationMissing);
const std::string kBelowInterest(calculators::messages::kPaymentBelowInterest);

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFieldTest,
    ::testing::Values(
        FieldCase{"empty_loan_form", "loan-payment", {}, kSenseless.c_str(), "amount"},
        FieldCase{"loan_without_length", "loan-payment", {{"amount", "1000"}, {"rate", "8"}, {"length", "0"}},
                  kMissing.c_str(), "length"},
        FieldCase{"loan_rate_not_a_number", "loan-payment", {{"amount", "1000"}, {"rate", "8%"}, {"length", "1"}},
                  kSenseless.c_str(), "rate"},
        FieldCase{"loan_negative_rate", "loan-payment", {{"amount", "1000"}, {"rate", "-1"}, {"length", "1"}},
                  kSenseless.c_str(), "rate"},
        FieldCase{"empty_payment_count_form", "loan-payment-count", {}, kBelowInterest.c_str(), "payment"},
        FieldCase{"future_value_zero_months", "investment-future-value",
                  {{"present-value", "1000"}, {"periods", "12"}, {"rate", "5"}, {"months", "0"}}, kSenseless.c_str(),
                  "months"},
        FieldCase{"future_value_rate_minus_100", "investment-future-value",
                  {{"present-value", "1000"}, {"periods", "12"}, {"rate", "-100"}, {"months", "1"}}, kSenseless.c_str(),
                  "rate"},
        FieldCase{"loan_amount_zero_months", "loan-amount",
                  {{"payment", "500"}, {"payments", "12"}, {"rate", "8"}, {"months", "0"}}, kSenseless.c_str(),
                  "months"},
        FieldCase{"present_value_rate_minus_150", "investment-present-value",
                  {{"future-value", "1000"}, {"periods", "12"}, {"rate", "-150"}, {"months", "1"}}, kSenseless.c_str(),
                  "rate"}),
    [](const ::testing::TestParamInfo<FieldCase>& test) { return std::string(test.param.title); });

// Every calculator of the catalogue: a months step of 0 and a rate of -100 % are refused
// wherever the field carries that bound, before anything is computed.
TEST(FrameBoundsTest, EveryBoundedFieldRefusesItsBound) {
  // Counts the bounds actually exercised across the catalogue.
  int checked = 0;
  for (const auto& calculator : catalogue::allCalculators()) {
    // Inputs the calculator accepts: 10 in every number field.
    auto valid = calculators::initialFieldTexts(calculator, calculators::CalendarDate{2026, 1, 31});
    for (std::size_t f = 0; f < valid.size(); ++f) {
      const auto kind = calculator.fields[f].kind;
      // Date and flag fields keep their initial texts, since "10" is not a value for them.
      if (kind == calculators::FieldKind::Date || kind == calculators::FieldKind::Flag) continue;
      valid[f] = "10";
    }
    // Calculators that refuse even these inputs are skipped, since a refusal at the bound could
    // not be told apart.
    if (std::holds_alternative<calculators::Refusal>(calculators::calculate(calculator, valid, calculators::initialChoices(calculator)))) continue;
    for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
      const auto& bound = calculator.fields[f].mustExceed;
      if (!bound) continue;
      auto texts = valid;
      // std::to_string writes six decimals, such as "0.000000" or "-100.000000"; the field must
      // refuse exactly its bound, so the bound itself must fail.
      texts[f] = std::to_string(*bound);
      const calculators::Outcome outcome = calculators::calculate(calculator, texts, calculators::initialChoices(calculator));
      ASSERT_TRUE(std::holds_alternative<calculators::Refusal>(outcome)) << calculator.id << " " << calculator.fields[f].id;
      EXPECT_EQ(std::get<calculators::Refusal>(outcome).message, calculators::messages::kValuesMakeNoSense) << calculator.id;
      // The refusal must name the bounded field by its index and use the frame's message.
      EXPECT_EQ(std::get<calculators::Refusal>(outcome).field, f) << calculator.id;
      ++checked;
    }
  }
  // At least six bounded fields must have been checked somewhere in the catalogue.
  EXPECT_GE(checked, 6);
}

// The default report without its result lines: what it says about the inputs.
std::string inputsReport(const calculators::CalculatorDescription& calculator, const std::vector<std::string>& texts,
                         const std::vector<int>& choices) {
  // An empty Calculation leaves the result lines out, so the text depends only on the inputs and
  // choices.
  const calculators::HistoryRecord record{calculators::readInputs(calculator, texts, choices), {}};
  return calculators::defaultReportText(calculator, calculators::ReportSource{record, texts}, "\n");
}

TEST(ReportChoicesTest, EveryChoiceThatChangesTheResultIsNamed) {
  int compared = 0;
  for (const auto& calculator : catalogue::allCalculators()) {
    // Calculators with their own print or save text are skipped; only the default report is
    // checked.
    if (calculator.printText != nullptr || calculator.saveText != nullptr) continue;
    auto texts = calculators::initialFieldTexts(calculator, calculators::CalendarDate{2026, 1, 31});
    for (std::size_t f = 0; f < texts.size(); ++f) {
      // Every field except dates and flags is overwritten with "10", as in the bounds test.
      if (calculator.fields[f].kind != calculators::FieldKind::Date && calculator.fields[f].kind != calculators::FieldKind::Flag) texts[f] = "10";
    }
    const auto initial = calculators::initialChoices(calculator);
    const calculators::Outcome base = calculators::calculate(calculator, texts, initial);
    if (!std::holds_alternative<calculators::Calculation>(base)) continue;
    for (std::size_t g = 0; g < calculator.choiceGroups.size(); ++g) {
      for (std::size_t option = 0; option < calculator.choiceGroups[g].options.size(); ++option) {
        auto choices = initial;
        // Each option is selected on its own, starting again from the initial choices.
        calculators::selectChoice(calculator, choices, g, static_cast<int>(option));
        const calculators::Outcome other = calculators::calculate(calculator, texts, choices);
        if (!std::holds_alternative<calculators::Calculation>(other)) continue;
        // An option that leaves every result unchanged need not be named in the report.
        if (std::get<calculators::Calculation>(other).results == std::get<calculators::Calculation>(base).results) continue;
        ++compared;
        // The inputs report with the option must differ from the one with the initial choices.
        EXPECT_NE(inputsReport(calculator, texts, choices), inputsReport(calculator, texts, initial))
            << calculator.id << ": " << calculator.choiceGroups[g].options[option].listText;
      }
    }
  }
  // At least one choice must have changed a result, or the test proved nothing.
  EXPECT_GT(compared, 0);
}

TEST(ReportChoicesTest, EffectiveRateNamesItsPaymentPeriod) {
  // Daily and Weekly share the "every day" line, with the chosen option in parentheses; Monthly
  // has its own line.
  const auto daily = runCalculator("effective-rate", {{"rate", "10"}}, {{"period", "Daily"}});
  const auto weekly = runCalculator("effective-rate", {{"rate", "10"}}, {{"period", "Weekly"}});
  EXPECT_NE(daily.saveText().find("\nPayments made every day (Daily)\n"), std::string::npos) << daily.saveText();
  EXPECT_NE(weekly.saveText().find("\nPayments made every day (Weekly)\n"), std::string::npos);
  const auto monthly = runCalculator("effective-rate", {{"rate", "10"}}, {{"period", "Monthly"}});
  EXPECT_NE(monthly.saveText().find("\nPayments made every month\n"), std::string::npos);
}

TEST(ResultLinesTest, LabelAndShownTextOnOneLine) {
  // 12 % a year with a step of one month is 1 % a period; doubling takes ln 2 / ln 1.01 ≈ 69.66
  // periods, shown as 70.
  const auto run = runCalculator("investment-periods",
                                 {{"present-value", "1000"}, {"future-value", "2000"}, {"rate", "12"}, {"months", "1"}});
  // The result's label and its shown text are joined into one line.
  EXPECT_EQ(calculators::resultLines(run.calculator, run.calculation()),
            std::vector<std::string>{"To reach this investment goal, the total number of periods is: 70"});
}

// Every report of the catalogue, computed from sample inputs: a line that starts
// with a field's or a result's label has a space between it and the value, and
// a label that breaks over lines in its dialog stands on one line.
TEST(ReportLinesTest, EveryLabelIsPartedFromItsValueAndKeptOnOneLine) {
  const std::vector<calculators::CalculatorDescription> calculators = catalogue::allCalculators();
  int reports = 0;
  for (const auto& calculator : calculators) {
    auto texts = calculators::initialFieldTexts(calculator, calculators::CalendarDate{2026, 1, 31});
    for (std::size_t f = 0; f < texts.size(); ++f) {
      const auto kind = calculator.fields[f].kind;
      // Only empty number fields get "10" here; fields with initial texts keep them.
      if (kind != calculators::FieldKind::Date && kind != calculators::FieldKind::Flag && texts[f].empty()) texts[f] = "10";
    }
    const auto choices = calculators::initialChoices(calculator);
    const calculators::Outcome outcome = calculators::calculate(calculator, texts, choices);
    if (!std::holds_alternative<calculators::Calculation>(outcome)) continue;
    const calculators::HistoryRecord record{calculators::readInputs(calculator, texts, choices), std::get<calculators::Calculation>(outcome)};
    const std::string report =
        calculators::printReportText(calculator, calculators::ReportSource{record, calculators::withFilledFields(texts, record.calculation)});
    ++reports;
    std::vector<std::string> labels;
    for (const auto& field : calculator.fields) labels.push_back(field.label);
    for (const auto& result : calculator.results) labels.push_back(result.label);
    for (const auto& label : labels) {
      std::string line = calculators::oneLineLabel(label);
      while (!line.empty() && line.back() == ' ') line.pop_back();  // its own trailing spaces part it already
      if (line.empty()) continue;
      // A label that breaks over lines in its dialog must not appear with its line break in the
      // report.
      if (label.find('\n') != std::string::npos) {
        EXPECT_EQ(report.find(label), std::string::npos) << calculator.id << ": " << label;
      }
      // Each occurrence that starts a line must be followed by a space or tab, unless the label
      // ends the line or the report.
      for (std::size_t at = report.find(line); at != std::string::npos; at = report.find(line, at + 1)) {
        const bool startsLine = at == 0 || report[at - 1] == '\n';
        const std::size_t after = at + line.size();
        if (!startsLine || after >= report.size() || report[after] == '\n') continue;
        EXPECT_TRUE(report[after] == ' ' || report[after] == '\t')
            << calculator.id << ": " << report.substr(at, report.find('\n', at) - at);
      }
    }
  }
  // More than 60 calculators must have produced a report.
  EXPECT_GT(reports, 60);
}

// True when "nan" or "inf" stands as a whole word: no letter before it and none after, so
// "infinite" is not counted; the match is case-sensitive.
bool showsNanOrInf(const std::string& text) {
  for (const char* word : {"nan", "inf"}) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
      // at + 3 is the character after the word, since both words are three letters long.
      const bool after = at + 3 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 3]));
      if (before && after) return true;
    }
  }
  return false;
}

// No calculator shows "nan" or "inf": zeros and blanks in any field give a
// result or a refusal (Pension Benefit at a 0 % rate once showed "nan").
TEST(NotANumberTest, NoCalculatorShowsNanOrInf) {
  const std::vector<calculators::CalculatorDescription> calculators = catalogue::allCalculators();
  for (const auto& calculator : calculators) {
    const auto initial = calculators::initialFieldTexts(calculator, calculators::CalendarDate{2026, 1, 31});
    std::vector<std::vector<std::string>> samples;
    // The first sample sets every number field to 0 at once.
    auto zeros = initial;
    for (std::size_t f = 0; f < zeros.size(); ++f) {
      if (calculator.fields[f].kind != calculators::FieldKind::Date && calculator.fields[f].kind != calculators::FieldKind::Flag) zeros[f] = "0";
    }
    samples.push_back(zeros);
    // Then one sample per number field: empty texts become 10 and only that field is 0.
    for (std::size_t f = 0; f < initial.size(); ++f) {
      auto one = initial;
      for (auto& text : one) {
        if (text.empty()) text = "10";
      }
      if (calculator.fields[f].kind == calculators::FieldKind::Date || calculator.fields[f].kind == calculators::FieldKind::Flag) continue;
      one[f] = "0";
      samples.push_back(one);
    }
    for (const auto& texts : samples) {
      const calculators::Outcome outcome = calculators::calculate(calculator, texts, calculators::initialChoices(calculator));
      const auto* calculation = std::get_if<calculators::Calculation>(&outcome);
      // Refusals pass; only shown results are searched.
      if (calculation == nullptr) continue;
      std::string shown;
      for (const auto& text : calculation->shown) shown += text + "\n";
      for (const auto& line : calculation->scheduleLines) shown += line + "\n";
      // Filled fields are searched too, since the dialog shows them in its fields.
      for (const auto& [field, text] : calculation->filledFields) shown += text + "\n";
      EXPECT_FALSE(showsNanOrInf(shown)) << calculator.id << ":\n" << shown.substr(0, 600);
    }
  }
}

// With a 0 % rate, the pension is refused with the frame's common message rather than showing a
// value.
TEST(NotANumberTest, PensionAtNoInterestIsRefusedWithTheFramesMessage) {
  const auto run = runCalculator("pension-benefit", {{"first-age", "60"}, {"balance", "100000"}, {"increase", "2"},
                                                     {"rate", "0"}});
  ASSERT_TRUE(run.refused());
  EXPECT_EQ(run.refusal(), calculators::messages::kValuesMakeNoSense);
}

// Where each word of a line ends; in a heading, words parted by one space
// ("Expectation of life in years") are one heading.
std::vector<std::size_t> rightEdges(const std::string& line, bool heading) {
  // Returns one past each word's last character: in a row every space ends a word, while in a
  // heading only a double space, so "Future Value" ends once, after "Value".
  std::vector<std::size_t> edges;
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (line[k] == ' ') continue;
    // A character is a word's last when it ends the line, or is followed by a space that in a
    // heading is itself followed by another space or the end.
    const bool last = k + 1 == line.size() || (line[k + 1] == ' ' && (!heading || k + 2 >= line.size() || line[k + 2] == ' '));
    if (last) edges.push_back(k + 1);
  }
  return edges;
}

// Every schedule of the catalogue: each amount of a dated row (and of the totals
// line) ends where a heading ends, so the headings stand over their columns.
TEST(ScheduleHeadingsTest, HeadingsStandOverTheirColumns) {
  int schedules = 0;
  for (const auto& calculator : catalogue::allCalculators()) {
    auto texts = calculators::initialFieldTexts(calculator, calculators::CalendarDate{2026, 1, 31});
    for (std::size_t f = 0; f < texts.size(); ++f) {
      const auto kind = calculator.fields[f].kind;
      if (kind != calculators::FieldKind::Date && kind != calculators::FieldKind::Flag && texts[f].empty()) texts[f] = "10";
    }
    const calculators::Outcome outcome = calculators::calculate(calculator, texts, calculators::initialChoices(calculator));
    const auto* calculation = std::get_if<calculators::Calculation>(&outcome);
    if (calculation == nullptr || calculation->scheduleLines.size() < 2) continue;
    const std::string& heading = calculation->scheduleLines.front();
    // Skips a blank first line, or one starting with a digit, which is a data row rather than a
    // heading; an all-space line reads as '0' and is skipped too.
    if (heading.empty() || std::isdigit(static_cast<unsigned char>(heading.find_first_not_of(' ') == std::string::npos
                                                                        ? '0'
                                                                        : heading[heading.find_first_not_of(' ')])))
      continue;
    const auto headingEdges = rightEdges(heading, true);
    ++schedules;
    for (std::size_t k = 1; k < calculation->scheduleLines.size(); ++k) {
      const std::string& row = calculation->scheduleLines[k];
      const auto first = row.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      // A totals row starts with "Total" and has a digit as its first non-space character after
      // it.
      const bool totals = row.compare(first, 5, "Total") == 0 && row.find_first_not_of(' ', first + 5) != std::string::npos &&
                          std::isdigit(static_cast<unsigned char>(row[row.find_first_not_of(' ', first + 5)]));
      // Only dated rows, age rows and totals rows are checked; other text lines are skipped.
      if (!std::isdigit(static_cast<unsigned char>(row[first])) && !totals) continue;
      auto edges = rightEdges(row, false);
      edges.erase(edges.begin());  // the date or the age stands under the first heading
      for (const auto edge : edges) {
        // Every amount must end at the column where some heading ends, which keeps the amounts
        // right-aligned under their headings.
        EXPECT_NE(std::find(headingEdges.begin(), headingEdges.end(), edge), headingEdges.end())
            << calculator.id << ":\n" << heading << "\n" << row;
      }
    }
  }
  // More than three schedules must have been checked.
  EXPECT_GT(schedules, 3);
}

TEST(ReportLinesTest, ALabelOfTwoLinesIsJoinedWithASpace) {
  // The line break and the spaces around it become one space, and CRLF is handled like LF.
  EXPECT_EQ(calculators::oneLineLabel("Residual value at \nend of productive life:"), "Residual value at end of productive life:");
  EXPECT_EQ(calculators::oneLineLabel("Rate\r\n  of return:"), "Rate of return:");
  EXPECT_EQ(calculators::labelled("The effective rate of interest is", "6.144328"), "The effective rate of interest is 6.144328");
  // No space is added when the value already begins with spaces, and an empty label gives the
  // value alone.
  EXPECT_EQ(calculators::labelled("Amount:", "     12.00"), "Amount:     12.00");
  EXPECT_EQ(calculators::labelled("", "12.00"), "12.00");
}

}  // namespace
}  // namespace zentivo::financial
