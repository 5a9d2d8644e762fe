#include <cmath>

#include <gtest/gtest.h>

#include "calculators/messages.h"
#include "financial/tests/calculator_runner.h"
#include "testing/case_name.h"

namespace zentivo::financial {
namespace {

using testing::runCalculator;

struct EffectiveCase {
  const char* period;
  double expected;
};

class EffectiveRateTest : public ::testing::TestWithParam<EffectiveCase> {};

TEST_P(EffectiveRateTest, TenPercentCompounded) {
  const auto run = runCalculator("effective-rate", {}, {{"period", GetParam().period}});
  EXPECT_DOUBLE_EQ(run.calculation().results[0], GetParam().expected) << GetParam().period;
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectiveRateTest,
                         ::testing::Values(EffectiveCase{"Monthly", 10.4713}, EffectiveCase{"Quarterly", 10.3813},
                                           EffectiveCase{"Semi-Annually", 10.25}, EffectiveCase{"Yearly", 10.0},
                                           EffectiveCase{"Daily", 10.5156}, EffectiveCase{"weekly", 10.6691}),
    [](const ::testing::TestParamInfo<EffectiveCase>& testCase) { return zentivo::test_names::caseName(testCase.param.period); });

TEST(EffectiveRateTest, ReportFollowsTheFourSteps) {
  const auto run = runCalculator("effective-rate", {{"rate", "10"}});
  EXPECT_EQ(run.saveText("\r\n"),
            "Calculate Effective Interest Rate\r\n"
            "1. Annual Interest Rate:  10\r\n"
            "Payments made every month\r\n"  // the payment period changes the result
            "The Annual Effective Interest Rate is:        10.4713  \r\n");
}

struct MissingCase {
  const char* find;
  std::size_t field;
  const char* expected;
};

class MissingVariableTest : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingVariableTest, InitialValuesAreConsistent) {
  const auto& c = GetParam();
  const auto run = runCalculator("missing-variable", {}, {{"find", c.find}});
  const auto texts = calculators::withFilledFields(run.texts, run.calculation());
  EXPECT_EQ(texts[c.field], c.expected) << c.find;
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingVariableTest,
                         ::testing::Values(MissingCase{"Payment", 0, "500.00"}, MissingCase{"Principal", 4, "41210.74"},
                                           MissingCase{"Interest", 1, "8.00"}, MissingCase{"Term", 2, "10"},
                                           MissingCase{"Term", 3, "0"}),
    [](const ::testing::TestParamInfo<MissingCase>& testCase) { return zentivo::test_names::caseName(std::string(testCase.param.find) + " field " + std::to_string(testCase.param.field)); });

// The term is not a number: refused with the frame's message instead of "nan".
TEST(MissingVariableTest, TermWithAPaymentBelowTheInterestIsRefused) {
  const auto run = runCalculator("missing-variable", {{"payment", "100"}}, {{"find", "Term"}});
  ASSERT_TRUE(run.refused());
  EXPECT_EQ(run.refusal(), calculators::messages::kValuesMakeNoSense);
}

TEST(MissingVariableTest, ReportUsesFixedWidths) {
  const auto run = runCalculator("missing-variable", {}, {{"find", "Payment"}});
  EXPECT_EQ(run.saveText("\n"),
            "Calculate the missing variable\n"
            "Payment:            500.0000\n"
            "Interest Rate(%):              8.0000\n"
            "Term:                  10         0\n"
            "Principal:          41210.7400\n");
}

}  // namespace
}  // namespace zentivo::financial
