// What the frame gives every calculator of the catalogue: refused inputs name the
// field at fault, and a report names every choice that changed its result.
#include <gtest/gtest.h>

#include "financial/calculator_inputs.h"
#include "financial/catalogue.h"
#include "financial/messages.h"
#include "financial/report_text.h"
#include "financial/tests/calculator_runner.h"

namespace zentivo::financial {
namespace {

using testing::runCalculator;

std::optional<std::size_t> refusedField(const testing::Run& run) {
  return run.refused() ? std::get<Refusal>(run.outcome).field : std::nullopt;
}

struct FieldCase {
  const char* title;
  const char* calculator;
  std::map<std::string, std::string> fields;
  const char* message;  // the text, fixed by the calculator
  const char* field;    // where the focus goes
};

void PrintTo(const FieldCase& test, std::ostream* out) { *out << test.title; }

class RefusedFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RefusedFieldTest, KeepsItsMessageAndNamesTheFieldAtFault) {
  const auto run = runCalculator(GetParam().calculator, GetParam().fields);
  ASSERT_TRUE(run.refused());
  EXPECT_EQ(run.refusal(), GetParam().message);
  EXPECT_EQ(refusedField(run), findField(run.calculator, GetParam().field));
}

const std::string kSenseless(messages::kValuesMakeNoSense);
const std::string kMissing(messages::kInformationMissing);
const std::string kBelowInterest(messages::kPaymentBelowInterest);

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
  int checked = 0;
  for (const auto& calculator : allCalculators()) {
    // Inputs the calculator accepts: 10 in every number field.
    auto valid = initialFieldTexts(calculator, CalendarDate{2026, 1, 31});
    for (std::size_t f = 0; f < valid.size(); ++f) {
      const auto kind = calculator.fields[f].kind;
      if (kind == FieldKind::Date || kind == FieldKind::Flag) continue;
      valid[f] = "10";
    }
    if (std::holds_alternative<Refusal>(calculate(calculator, valid, initialChoices(calculator)))) continue;
    for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
      const auto& bound = calculator.fields[f].mustExceed;
      if (!bound) continue;
      auto texts = valid;
      texts[f] = std::to_string(*bound);
      const Outcome outcome = calculate(calculator, texts, initialChoices(calculator));
      ASSERT_TRUE(std::holds_alternative<Refusal>(outcome)) << calculator.id << " " << calculator.fields[f].id;
      EXPECT_EQ(std::get<Refusal>(outcome).message, messages::kValuesMakeNoSense) << calculator.id;
      EXPECT_EQ(std::get<Refusal>(outcome).field, f) << calculator.id;
      ++checked;
    }
  }
  EXPECT_GE(checked, 6);
}

// The default report without its result lines: what it says about the inputs.
std::string inputsReport(const CalculatorDescription& calculator, const std::vector<std::string>& texts,
                         const std::vector<int>& choices) {
  const HistoryRecord record{readInputs(calculator, texts, choices), {}};
  return defaultReportText(calculator, ReportSource{record, texts}, "\n");
}

TEST(ReportChoicesTest, EveryChoiceThatChangesTheResultIsNamed) {
  int compared = 0;
  for (const auto& calculator : allCalculators()) {
    if (calculator.printText != nullptr || calculator.saveText != nullptr) continue;
    auto texts = initialFieldTexts(calculator, CalendarDate{2026, 1, 31});
    for (std::size_t f = 0; f < texts.size(); ++f) {
      if (calculator.fields[f].kind != FieldKind::Date && calculator.fields[f].kind != FieldKind::Flag) texts[f] = "10";
    }
    const auto initial = initialChoices(calculator);
    const Outcome base = calculate(calculator, texts, initial);
    if (!std::holds_alternative<Calculation>(base)) continue;
    for (std::size_t g = 0; g < calculator.choiceGroups.size(); ++g) {
      for (std::size_t option = 0; option < calculator.choiceGroups[g].options.size(); ++option) {
        auto choices = initial;
        selectChoice(calculator, choices, g, static_cast<int>(option));
        const Outcome other = calculate(calculator, texts, choices);
        if (!std::holds_alternative<Calculation>(other)) continue;
        if (std::get<Calculation>(other).results == std::get<Calculation>(base).results) continue;
        ++compared;
        EXPECT_NE(inputsReport(calculator, texts, choices), inputsReport(calculator, texts, initial))
            << calculator.id << ": " << calculator.choiceGroups[g].options[option].listText;
      }
    }
  }
  EXPECT_GT(compared, 0);
}

TEST(ReportChoicesTest, EffectiveRateNamesItsPaymentPeriod) {
  const auto daily = runCalculator("effective-rate", {{"rate", "10"}}, {{"period", "Daily"}});
  const auto weekly = runCalculator("effective-rate", {{"rate", "10"}}, {{"period", "Weekly"}});
  EXPECT_NE(daily.saveText().find("\nPayments made every day (Daily)\n"), std::string::npos) << daily.saveText();
  EXPECT_NE(weekly.saveText().find("\nPayments made every day (Weekly)\n"), std::string::npos);
  const auto monthly = runCalculator("effective-rate", {{"rate", "10"}}, {{"period", "Monthly"}});
  EXPECT_NE(monthly.saveText().find("\nPayments made every month\n"), std::string::npos);
}

TEST(ResultLinesTest, LabelAndShownTextOnOneLine) {
  const auto run = runCalculator("investment-periods",
                                 {{"present-value", "1000"}, {"future-value", "2000"}, {"rate", "12"}, {"months", "1"}});
  EXPECT_EQ(resultLines(run.calculator, run.calculation()),
            std::vector<std::string>{"To reach this investment goal, the total number of periods is: 70"});
}

}  // namespace
}  // namespace zentivo::financial
