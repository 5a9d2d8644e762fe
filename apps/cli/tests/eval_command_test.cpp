/*
 * Checks `zentivo eval` run in-process. Each argument after the options is one expression,
 * evaluated in order by one parser, so variables and earlier answers carry over. Each result is
 * printed on its own line of standard output, and an expression that fails prints its error there
 * too and makes the status 1. The options set the angle unit and the exact number form, and a bad
 * command line is a usage error with nothing on standard output.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "apps/cli/commands.h"

namespace zentivo::cli {
namespace {

struct EvalRun {
  int status;
  std::string out;
  std::string err;
};

// Captures the status and both streams of one run.
EvalRun runEval(const Arguments& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = runEvalCommand(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(EvalCommand, OneParserForTheWholeRunAndOneLinePerExpression) {
  // "x=5" prints 5 and keeps x for "x*2", and "ans(1)" gives that run's earlier answer 10. The
  // syntax error and the 0^0 warning go to standard output, so standard error stays empty even
  // though the status is 1.
  const EvalRun run = runEval({"sin(30)", "x=5", "x*2", "ans(1)", "2#3", "0^0"});
  EXPECT_EQ(run.out,
            "0.5\n"
            "5\n"
            "10\n"
            "10\n"
            "Syntax error : Unexpected character '#'\n"
            "1 ; Warning: 0^0 replaced by 1\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
}

TEST(EvalCommand, SucceedsWhenEveryExpressionDoes) {
  // nan and ±inf are results, not failures, so the status stays 0. "-2^2" gives 4, so the minus
  // applies before the power.
  const EvalRun run = runEval({"1/3", "(-8)^0.5", "exp(1000)", "-exp(1000)", "-2^2"});
  EXPECT_EQ(run.out, "0.333333333333\nnan\ninf\n-inf\n4\n");
  EXPECT_EQ(run.status, 0);
}

// By default results are rounded, so 0.1+0.2 prints 0.3, and "--exact" shows the full double.
// Angles default to degrees. "--" ends the options, so "--x=2" is an expression, and "--5" is read
// as an expression because it is no known option.
TEST(EvalCommand, OptionsSetTheAngleUnitAndTheExactForm) {
  const struct {
    Arguments args;
    const char* out;
  } cases[] = {
      {{"0.1+0.2"}, "0.3\n"},
      {{"--exact", "0.1+0.2"}, "0.30000000000000004\n"},
      {{"asin(1)"}, "90\n"},
      {{"--angle", "rad", "asin(1)"}, "1.570796326795\n"},
      {{"--angle=grad", "--exact", "asin(1)"}, "100\n"},
      {{"--angle", "deg", "--", "--x=2", "x"}, "2\n2\n"},
      {{"--5"}, "5\n"},
  };
  for (const auto& c : cases) {
    const EvalRun run = runEval(c.args);
    EXPECT_EQ(run.out, c.out) << c.args.front();
    EXPECT_EQ(run.status, 0) << c.args.front();
  }
}

// Each line is refused: no expression, an option with nothing after it, a missing or empty angle
// value, an unknown unit, an unknown option.
TEST(EvalCommand, BadCommandLineIsAUsageError) {
  const Arguments cases[] = {
      {},
      {"--exact"},
      {"--angle"},
      {"--angle", "cubits", "1"},
      {"--angle=", "1"},
      {"--precise", "1"},
  };
  for (const Arguments& args : cases) {
    const EvalRun run = runEval(args);
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: zentivo eval"), std::string::npos);
  }
}

}  // namespace
}  // namespace zentivo::cli
