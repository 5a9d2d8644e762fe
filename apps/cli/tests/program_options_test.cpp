/*
 * Tests the top-level options and each command's --help. runProgramOption acts only when "--help"
 * or "--version" is the sole argument, writes to the given stream and returns 0; with any other
 * arguments it returns false and writes nothing. Each command prints its usage on stdout with
 * status 0, even when --help follows other words. eval is the exception: after "--", "--help" is
 * read as an expression.
 */
#include "apps/cli/program_options.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zentivo::cli {
namespace {

struct Output {
  int status;
  std::string out;
  std::string err;
};

using Command = int (*)(const Arguments&, std::ostream&, std::ostream&);

// Runs any command through its function pointer with in-memory streams.
Output run(Command command, const Arguments& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(ProgramOptions, HelpListsEveryCommand) {
  std::ostringstream out;
  // The version string is passed in, so the help text does not depend on the build.
  EXPECT_EQ(runProgramOption({"--help"}, "9.8", out), 0);
  for (const auto usage : {keysUsage(), evalUsage(), calcUsage()})
    EXPECT_NE(out.str().find(usage), std::string::npos) << usage;
}

TEST(ProgramOptions, VersionPrintsTheGivenVersion) {
  std::ostringstream out;
  EXPECT_EQ(runProgramOption({"--version"}, "9.8", out), 0);
  EXPECT_EQ(out.str(), "zentivo 9.8\n");
}

TEST(ProgramOptions, OtherArgumentsAreLeftToTheWindow) {
  std::ostringstream out;
  // -h, an extra word and an empty list are all refused.
  EXPECT_FALSE(runProgramOption({"-h"}, "1", out));
  EXPECT_FALSE(runProgramOption({"--help", "extra"}, "1", out));
  EXPECT_FALSE(runProgramOption({}, "1", out));
  EXPECT_EQ(out.str(), "");
}

struct CommandHelp {
  const char* name;
  Command command;
  Arguments args;
  std::string_view usage;
};

class EachCommand : public ::testing::TestWithParam<CommandHelp> {};

TEST_P(EachCommand, HelpPrintsItsUsageOnStdoutAndSucceeds) {
  const Output result = run(GetParam().command, GetParam().args);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, GetParam().usage);
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Help, EachCommand,
    ::testing::Values(CommandHelp{"Keys", runKeysCommand, {"--help"}, keysUsage()},
                      CommandHelp{"KeysAfterTokens", runKeysCommand, {"5", "+", "--help"}, keysUsage()},
                      CommandHelp{"Eval", runEvalCommand, {"--help"}, evalUsage()},
                      CommandHelp{"Calc", runCalcCommand, {"--help"}, calcUsage()},
                      CommandHelp{"CalcOfACalculator", runCalcCommand, {"loan", "--help"}, calcUsage()}),
    [](const ::testing::TestParamInfo<CommandHelp>& testCase) { return std::string(testCase.param.name); });

// After "--", "--help" is an expression, so eval fails and prints no usage.
TEST(EachCommand, EvalTakesHelpAfterTheSeparatorAsAnExpression) {
  const Output result = run(runEvalCommand, {"--", "--help"});
  EXPECT_NE(result.status, 0);
  EXPECT_EQ(result.out.find("usage"), std::string::npos);
}

}  // namespace
}  // namespace zentivo::cli
