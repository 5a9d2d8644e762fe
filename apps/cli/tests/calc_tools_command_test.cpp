// `zentivo calc` with the conversions, shapes, hourly wage, money counter and time calculator.
#include <sstream>

#include <gtest/gtest.h>

#include "apps/cli/tests/calc_runner.h"

namespace zentivo::cli {
namespace {

using test_support::calc;

// Each name is searched with a newline before it, so it must start a line. The last check needs
// "loan-payment" to come before "convert-length".
TEST(CalcToolsCommand, ListsTheToolCalculatorsAfterTheFinancialOnes) {
  const auto result = calc({"--list"});
  ASSERT_EQ(result.status, 0);
  for (const char* line : {"\nconvert-length\tConvert Length\n", "\nshape-sphere\tArea & Volume of Common Shapes: Sphere\n",
                           "\nhourly-wage\tCalculate Hourly Wage...\n", "\nmoney-counter\tMoney Counter...\n",
                           "\ntime-elapsed\tTime Calculator\n", "\ntime-convert\tTime Calculator\n",
                           "\nwind-chill\tCalculate Wind Chill Index\n"}) {
    EXPECT_NE(result.out.find(line), std::string::npos) << line;
  }
  EXPECT_LT(result.out.find("loan-payment"), result.out.find("convert-length"));
}

// The exact description of a conversion: one field line, then choice lines whose options are
// separated by '|'.
TEST(CalcToolsCommand, DescribesAConversionsFieldsAndChoices) {
  const auto result = calc({"--list", "convert-volume"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "field\tvalue\tValue to convert:\n"
            "choice\tunit\tCubic centimeter|Cubic foot|Cubic inch|Stere (cubic meter)|Cubic yard\n"
            "choice\tfrom\tunit|metric|imperial\n");
}

TEST(CalcToolsCommand, ConvertsAndPrintsTheThreeBoxes) {
  // One inch is 2.54 cm, shown in the SI/metric box.
  const auto result = calc({"convert-length", "value=1", "--unit", "inch"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("SI/metric :                    2.54000000 cm\n"), std::string::npos) << result.out;
}

TEST(CalcToolsCommand, RefusesTheColumnWithoutAFactor) {
  // Status 2: the choice is refused as a usage error before anything is converted.
  const auto result = calc({"convert-length", "value=1", "--unit", "Meter", "--from", "metric"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "zentivo calc: from \"metric\" is not available with the other choices\n");
}

// The result line names the heat index once (it used to say it twice).
TEST(CalcToolsCommand, HeatIndexResultLineNamesTheIndexOnce) {
  // At 100 degrees and 100% humidity the index is 184; only the first output line is compared.
  const auto result = calc({"heat-index", "--temperature", "100", "--humidity", "100"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "The Heat Index is : 184");
}

TEST(CalcToolsCommand, TimeConversionRefusesTooLargeNumbers) {
  // A number too large is a calculation failure, status 1, not a usage error.
  const auto result = calc({"time-convert", "decimal=1e11", "--convert", "Decimal Time"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "This number is too large. \n");
  // "decimal time" in lower case is accepted like "Decimal Time". 2.3 hours give 2 hours and 0.3 *
  // 60 = 18 minutes.
  const auto ok = calc({"time-convert", "decimal=2.3", "--convert", "decimal time"});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_NE(ok.out.find("The converted standard time is :\n0Days  2Hours  18Minutes  0Seconds\n"), std::string::npos)
      << ok.out;
}

TEST(CalcToolsCommand, ElapsedTimeNeedsDatesAsDates) {
  // A date written with slashes is a usage error.
  const auto result = calc({"time-elapsed", "start=01/01/2002"});
  EXPECT_EQ(result.status, 2);
  // From midnight on the first day to noon on the next is 1.5 days.
  const auto ok = calc({"time-elapsed", "start=2002-01-01", "end=2002-01-02", "end-hour=12", "--function", "Elap Days"});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_NE(ok.out.find("Total Elapsed Time :\n1.5Days\n"), std::string::npos) << ok.out;
}

}  // namespace
}  // namespace zentivo::cli
