// Our calculators beside Gnumeric's spreadsheet functions on a table of cases,
// compared within the precision of our method: cents where a result is
// rounded to cents (once per discounted term for the net present value), the
// search step where the rate is searched. Skipped when ssconvert is missing.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "financial/tests/calculator_runner.h"
#include "testing/test_home.h"

namespace zentivo::financial {
namespace {

// One comparison: a calculator run by id with field texts and choices, and a Gnumeric formula
// giving the same quantity in the same unit.
struct PeerCase {
  const char* name;
  const char* calculator;
  std::map<std::string, std::string> fields;
  std::map<std::string, std::string> choices;
  const char* formula;  // Gnumeric's value of the same quantity
  // Largest absolute difference accepted, in the result's unit.
  double tolerance;
};

// Formulas are scaled to our units: × 100 for a percent, × 1200 for a monthly rate as a yearly
// percent, and × 10 to turn PRICE's value per 100 into a price for par 1000. Rates per period are
// worked out by hand: 8 % quarterly over 6 years is PV(0.02, 24, …). FV's last argument 1 puts
// payments at the start of each period.
const PeerCase kCases[] = {
    {"ZeroCouponYield", "zero-coupon-yield", {{"par", "1000"}, {"price", "900"}, {"years", "2"}}, {},
     "=YIELD(DATE(2020,1,1),DATE(2022,1,1),0,90,100,2)*100", 0.00006},
    {"ZeroCouponYieldLong", "zero-coupon-yield", {{"par", "1000"}, {"price", "412.3"}, {"years", "15"}}, {},
     "=YIELD(DATE(2020,1,1),DATE(2035,1,1),0,41.23,100,2)*100", 0.00006},
    {"ZeroCouponPrice", "bond-value", {{"yield", "6"}, {"rate", "0"}, {"par", "1000"}, {"years", "7"}}, {},
     "=PRICE(DATE(2020,1,1),DATE(2027,1,1),0,0.06,100,2)*10", 0.006},
    {"CashFlowRate", "cash-flow-rate", {{"cost", "614.46"}, {"payment", "100"}, {"years", "10"}}, {},
     "=RATE(10,100,-614.46)*100", 0.0002},
    {"CashFlowRateMonthly", "cash-flow-rate", {{"cost", "4000"}, {"payment", "100"}, {"years", "48"}},
     {{"compounding", "Monthly"}, {"series", "Monthly"}}, "=RATE(48,100,-4000)*1200", 0.0002},
    {"InternalRateOfReturn", "internal-rate-of-return",
     {{"cost", "1000"}, {"payment", "300"}, {"years", "4"}, {"residual", "100"}}, {},
     "=IRR({-1000,300,300,300,400})*100", 0.0002},
    {"InternalRateOfReturnHigh", "internal-rate-of-return",
     {{"cost", "500"}, {"payment", "400"}, {"years", "3"}, {"residual", "0"}}, {}, "=IRR({-500,400,400,400})*100",
     0.0002},
    {"NetPresentValue", "net-present-value", {{"rate", "10"}, {"years", "3"}, {"cash-flows", "100,200,300"}}, {},
     "=NPV(0.1,100,200,300)", 0.015},
    {"NetPresentValueMixed", "net-present-value", {{"rate", "7.5"}, {"years", "4"}, {"cash-flows", "-1000,400,500,600"}},
     {}, "=NPV(0.075,-1000,400,500,600)", 0.02},
    {"DiscountedCashFlow", "discounted-cash-flow", {{"rate", "12"}, {"payment", "100"}, {"years", "10"}},
     {{"compounding", "Monthly"}, {"series", "Monthly"}}, "=PV(0.01,10,-100)", 0.005},
    {"PresentValueSingle", "present-value-single", {{"rate", "8"}, {"amount", "5000"}, {"years", "6"}},
     {{"compounding", "Quarterly"}}, "=PV(0.02,24,0,-5000)", 0.005},
    {"FutureValueByYear", "future-value-by-year", {{"present-value", "2500"}, {"years", "12"}, {"rate", "6.5"}}, {},
     "=FV(0.065,12,0,-2500)", 1e-6},
    {"FutureValueOfPaymentsDue", "future-value-series", {{"rate", "6"}, {"payment", "200"}, {"years", "5"}},
     {{"compounding", "Monthly"}, {"series", "Monthly"}}, "=FV(0.005,60,-200,0,1)", 0.005},
    {"EffectiveRateMonthly", "effective-rate", {{"rate", "10"}}, {{"period", "Monthly"}}, "=EFFECT(0.1,12)*100",
     0.00006},
    {"EffectiveRateQuarterly", "effective-rate", {{"rate", "7.25"}}, {{"period", "Quarterly"}},
     "=EFFECT(0.0725,4)*100", 0.00006},
};

std::string quotedCsvField(const std::string& text) {
  std::string out = "\"";
  // Doubles each quote and wraps the field in quotes, so the commas inside a formula stay in one
  // cell.
  for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// command -v succeeds only when the shell finds the program on the PATH.
bool hasSsconvert() { return std::system("command -v ssconvert >/dev/null 2>&1") == 0; }

// Gnumeric's values of every formula, one per case, in order.
std::vector<double> spreadsheetValues() {
  // CTest runs each case in its own process, several at once: one folder per process.
  const auto folder = test_support::testHome() / ("spreadsheet-peer-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto input = folder / "formulas.csv";
  const auto output = folder / "values.csv";
  {
    std::ofstream csv(input);
    // One formula per row, so row i of the output holds the value for kCases[i].
    for (const auto& c : kCases) csv << quotedCsvField(c.formula) << "\n";
  }
  // Without this, a values file left from an earlier run would be read if the conversion fails.
  std::filesystem::remove(output);
  const std::string command = "ssconvert '" + input.string() + "' '" + output.string() + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(output);
  std::vector<double> values;
  std::string line;
  while (std::getline(in, line)) values.push_back(std::strtod(line.c_str(), nullptr));
  return values;
}

class SpreadsheetPeerTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  // Runs once before the suite's cases, so ssconvert evaluates all formulas in one call. Without
  // ssconvert, values_ stays empty and every case skips.
  static void SetUpTestSuite() {
    if (hasSsconvert()) values_ = spreadsheetValues();
  }
  static std::vector<double> values_;
};

std::vector<double> SpreadsheetPeerTest::values_;

TEST_P(SpreadsheetPeerTest, AgreesWithGnumericWithinTheMethodsPrecision) {
  if (!hasSsconvert()) GTEST_SKIP() << "Gnumeric's ssconvert is not installed";
  const PeerCase& c = kCases[GetParam()];
  // Guards the index below in case ssconvert wrote fewer rows than there are cases.
  ASSERT_LT(GetParam(), values_.size());
  const auto run = testing::runCalculator(c.calculator, c.fields, c.choices);
  ASSERT_FALSE(run.refused()) << run.refusal();
  // The calculation's first result is the one compared.
  EXPECT_NEAR(run.calculation().results[0], values_[GetParam()], c.tolerance) << c.formula;
}

// One test per row of kCases, each named after its row.
INSTANTIATE_TEST_SUITE_P(Cases, SpreadsheetPeerTest, ::testing::Range<std::size_t>(0, std::size(kCases)),
                         [](const auto& p) { return std::string(kCases[p.param].name); });

}  // namespace
}  // namespace zentivo::financial
