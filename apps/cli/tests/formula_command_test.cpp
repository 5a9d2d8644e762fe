#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/cli/commands.h"

namespace zentivo::cli {
namespace {

struct FormulaRun {
  int status;
  std::string out;
  std::string err;
};

// Each test on a settings file of its own: ZENTIVO_HOME points at a fresh folder.
class FormulaCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("ZENTIVO_HOME");
    ASSERT_TRUE(base && *base) << "tests need ZENTIVO_HOME";
    savedHome_ = base;
    home_ = std::filesystem::path(base) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    setenv("ZENTIVO_HOME", home_.c_str(), 1);
  }
  void TearDown() override { setenv("ZENTIVO_HOME", savedHome_.c_str(), 1); }

  static FormulaRun run(const Arguments& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runFormulaCommand(args, out, err);
    return {status, out.str(), err.str()};
  }
  std::filesystem::path file() const { return home_ / "CalculatorSetting.ini"; }
  void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
  std::string fileText() const {
    std::ifstream in(file(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::string savedHome_;
  std::filesystem::path home_;
};

constexpr const char* kThree =
    "[Settings]\r\nFormulaCount=3\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\nFormula2=sin(a)*b\r\nFormula3=e+1\r\n";

TEST_F(FormulaCommandTest, ListShowsPositionsFromOne) {
  writeFile(kThree);
  EXPECT_EQ(run({"list"}).out, "1\tx^2+y\n2\tsin(a)*b\n3\te+1\n");
  EXPECT_EQ(std::filesystem::exists(file()), true);
}

TEST_F(FormulaCommandTest, AddStoresTheTextUnchangedAndPrintsNothing) {
  const FormulaRun added = run({"add", "SQRT(X)+Y"});
  EXPECT_EQ(added.status, 0);
  EXPECT_EQ(added.out + added.err, "");
  EXPECT_EQ(fileText(), "[FormulaSetting]\r\nFormula1=SQRT(X)+Y\r\n[Settings]\r\nFormulaCount=1\r\n");
  EXPECT_EQ(run({"list"}).out, "1\tSQRT(X)+Y\n");
}

TEST_F(FormulaCommandTest, ARefusedFormulaChangesNothing) {
  writeFile(kThree);
  const struct {
    Arguments args;
    const char* err;
  } cases[] = {
      {{"add", "0^0"}, "1 ; Warning: 0^0 replaced by 1\n"},
      {{"add", "2 * x"}, "Variable error : Undefined variable 'x'\n"},
      {{"add", "x"}, "A formula needs at least 2 characters.\n"},
      {{"edit", "2", "sin("}, "Syntax error : Mathematic expression expected\n"},
      {{"check", "1/0"}, "Mathematic error : Division by 0\n"},
  };
  for (const auto& c : cases) {
    const FormulaRun refused = run(c.args);
    EXPECT_EQ(refused.status, 1) << c.args[1];
    EXPECT_EQ(refused.err, c.err);
    EXPECT_EQ(refused.out, "");
  }
  EXPECT_EQ(fileText(), kThree);
}

TEST_F(FormulaCommandTest, EditRewritesOnlyItsKeyAndDeleteLeavesTheOldLastKey) {
  writeFile(kThree);
  EXPECT_EQ(run({"edit", "2", "cos(a)*b"}).status, 0);
  EXPECT_EQ(fileText(),
            "[Settings]\r\nFormulaCount=3\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\nFormula2=cos(a)*b\r\nFormula3=e+1\r\n");
  EXPECT_EQ(run({"delete", "1"}).status, 0);
  EXPECT_EQ(fileText(),
            "[Settings]\r\nFormulaCount=2\r\n[FormulaSetting]\r\nFormula1=cos(a)*b\r\nFormula2=e+1\r\nFormula3=e+1\r\n");
}

TEST_F(FormulaCommandTest, PositionsThatDoNotExist) {
  writeFile(kThree);
  for (const Arguments& args : {Arguments{"delete", "4"}, Arguments{"delete", "0"}, Arguments{"edit", "9", "a+b"},
                                Arguments{"run", "99999999999999999999999"}}) {
    const FormulaRun missing = run(args);
    EXPECT_EQ(missing.status, 1) << args[1];
    EXPECT_NE(missing.err.find("there is no formula"), std::string::npos) << missing.err;
  }
  EXPECT_EQ(fileText(), kThree);
}

TEST_F(FormulaCommandTest, RunPrintsTheAnnotatedLine) {
  writeFile(kThree);
  const struct {
    Arguments args;
    const char* out;
  } cases[] = {
      {{"run", "1", "X=3", "Y=1"}, "3^2+1=10\n"},
      {{"run", "x^2", "X=-2"}, "-2^2=4\n"},
      {{"run", "3", "E=5"}, "5+1=6\n"},
      {{"run", "x+y+a"}, "0+0+0=0\n"},
      {{"run", "2", "a=30", "b=2", "--angle", "deg"}, "sin(30)*2=1\n"},
      {{"run", "asin(x)", "x=1", "--angle=grad"}, "asin(1)=100\n"},
  };
  for (const auto& c : cases) {
    const FormulaRun ran = run(c.args);
    EXPECT_EQ(ran.out, c.out) << c.args[1];
    EXPECT_EQ(ran.status, 0) << ran.err;
  }
}

TEST_F(FormulaCommandTest, RunFailureGoesToStandardError) {
  const FormulaRun failed = run({"run", "2 * x", "X=3"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err, "Variable error : Undefined variable 'x'\n");
}

TEST_F(FormulaCommandTest, BadCommandLines) {
  for (const Arguments& args :
       {Arguments{}, Arguments{"rename"}, Arguments{"list", "extra"}, Arguments{"add"}, Arguments{"add", "a", "b"},
        Arguments{"edit", "two", "a+b"}, Arguments{"delete", "-1"}, Arguments{"run", "x", "Z=1"},
        Arguments{"run", "x", "X=abc"}, Arguments{"run", "x", "--angle", "turns"}, Arguments{"run", "x", "--fast"},
        Arguments{"run"}, Arguments{"run", "x", "--angle"}}) {
    const FormulaRun bad = run(args);
    EXPECT_EQ(bad.status, kUsageError) << (args.empty() ? "" : args.back());
    EXPECT_NE(bad.err.find("usage: zentivo formula"), std::string::npos);
    EXPECT_EQ(bad.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(FormulaCommandTest, HelpGoesToStandardOutput) {
  for (const Arguments& args : {Arguments{"--help"}, Arguments{"run", "--help"}}) {
    const FormulaRun help = run(args);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: zentivo formula list\n", 0), 0u);
    EXPECT_EQ(help.err, "");
  }
}

TEST_F(FormulaCommandTest, AnUnwritableFileIsAFailure) {
  std::filesystem::create_directories(file());
  const FormulaRun failed = run({"add", "a+b"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "The formula list could not be saved.\n");
}

}  // namespace
}  // namespace zentivo::cli
