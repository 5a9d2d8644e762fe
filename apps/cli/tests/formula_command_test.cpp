/*
 * Checks `zentivo formula` against a settings file that each test keeps in a fresh ZENTIVO_HOME
 * folder. It covers listing, adding, editing, deleting and running stored formulas, and refusals
 * that leave the file byte-identical. It also covers settings paths that are not regular files,
 * the 1 MiB cap, concurrent processes and a held lock. endsWithoutWaiting turns a command that
 * blocks on a FIFO into a failed assertion instead of a hung test.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "apps/cli/commands.h"
#include "settings/file_lock.h"
#include "settings/settings_files.h"

namespace zentivo::cli {
namespace {

// Runs `work` on a thread; when it has not ended within 5 s it waits on a FIFO under the
// settings file's name: a writer opened and closed there sets it free, and the answer is false.
bool endsWithoutWaiting(const std::function<void()>& work) {
  // std::launch::async forces a thread of its own, so the 5 s wait below can time out.
  std::future<void> done = std::async(std::launch::async, work);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
  // A nonblocking write-only open of a FIFO only succeeds when a reader already has it open.
  // Opening and closing it gives that blocked reader end-of-file so it returns; when there is no
  // reader, the open fails and nothing is closed.
  const int writer = ::open(settings::calculatorSettingPath().c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
  // The work captures the caller's locals by reference, so it must end before this returns.
  done.wait();
  return false;
}

struct FormulaRun {
  int status;
  std::string out;
  std::string err;
};

// Each test on a settings file of its own: ZENTIVO_HOME points at a fresh folder.
class FormulaCommandTest : public ::testing::Test {
 protected:
  // A subfolder named after the current test, emptied first, becomes ZENTIVO_HOME, so the settings
  // file of one test never meets another's.
  void SetUp() override {
    const char* base = std::getenv("ZENTIVO_HOME");
    // An assertion failure in SetUp ends the test before it runs.
    ASSERT_TRUE(base && *base) << "tests need ZENTIVO_HOME";
    savedHome_ = base;
    home_ = std::filesystem::path(base) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    setenv("ZENTIVO_HOME", home_.c_str(), 1);
  }
  // Restores the base folder, so the next SetUp builds its folder under the same base.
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

// Three formulas with the [Settings] section first and CRLF line ends, as a saved file might hold
// them.
constexpr const char* kThree =
    "[Settings]\r\nFormulaCount=3\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\nFormula2=sin(a)*b\r\nFormula3=e+1\r\n";

TEST_F(FormulaCommandTest, ListShowsPositionsFromOne) {
  writeFile(kThree);
  // Positions count from 1 and are separated from the text by a tab; listing leaves the file in
  // place.
  EXPECT_EQ(run({"list"}).out, "1\tx^2+y\n2\tsin(a)*b\n3\te+1\n");
  EXPECT_EQ(std::filesystem::exists(file()), true);
}

TEST_F(FormulaCommandTest, AddStoresTheTextUnchangedAndPrintsNothing) {
  const FormulaRun added = run({"add", "SQRT(X)+Y"});
  EXPECT_EQ(added.status, 0);
  EXPECT_EQ(added.out + added.err, "");
  // A new file gets [FormulaSetting] before [Settings], with CRLF line ends, and the text exactly
  // as typed.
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
  // After every refusal the file is still byte-identical to kThree.
  EXPECT_EQ(fileText(), kThree);
}

TEST_F(FormulaCommandTest, EditRewritesOnlyItsKeyAndDeleteLeavesTheOldLastKey) {
  writeFile(kThree);
  EXPECT_EQ(run({"edit", "2", "cos(a)*b"}).status, 0);
  EXPECT_EQ(fileText(),
            "[Settings]\r\nFormulaCount=3\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\nFormula2=cos(a)*b\r\nFormula3=e+1\r\n");
  EXPECT_EQ(run({"delete", "1"}).status, 0);
  // Deleting formula 1 shifts the others down and sets the count to 2, yet the Formula3 key keeps
  // "e+1".
  EXPECT_EQ(fileText(),
            "[Settings]\r\nFormulaCount=2\r\n[FormulaSetting]\r\nFormula1=cos(a)*b\r\nFormula2=e+1\r\nFormula3=e+1\r\n");
}

TEST_F(FormulaCommandTest, PositionsThatDoNotExist) {
  writeFile(kThree);
  // Positions past the count, position 0, and a number too large for any integer all count as
  // missing formulas with status 1, while "-1" in BadCommandLines is a usage error.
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
  // The failure text goes to standard error alone, and standard output stays empty.
  const FormulaRun failed = run({"run", "2 * x", "X=3"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err, "Variable error : Undefined variable 'x'\n");
}

TEST_F(FormulaCommandTest, BadCommandLines) {
  // Unknown subcommands, missing or extra arguments, bad positions, unknown or bad variables, and
  // bad options are all usage errors.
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
  // No usage error creates the settings file.
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(FormulaCommandTest, HelpGoesToStandardOutput) {
  // Help, asked for on its own or after a subcommand, exits with 0 and prints the usage text on
  // standard output.
  for (const Arguments& args : {Arguments{"--help"}, Arguments{"run", "--help"}}) {
    const FormulaRun help = run(args);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: zentivo formula list\n", 0), 0u);
    EXPECT_EQ(help.err, "");
  }
}

TEST_F(FormulaCommandTest, AnUnwritableFileIsAFailure) {
  // A folder in the settings file's place; the add must fail and name the path.
  std::filesystem::create_directories(file());
  const FormulaRun failed = run({"add", "a+b"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "The formula list could not be saved. " + file().string() + " is not a regular file.\n");
}

// A file that exists and was not read is an error for every subcommand that reads it,
// and is never written over. A FIFO must not make any of them wait.
TEST_F(FormulaCommandTest, AFileThatIsNotReadIsRefusedAndKept) {
  // kThree followed by 1 MiB of ';', so the file is over the cap by kThree's size.
  const std::string huge = std::string(kThree) + std::string(1u << 20, ';');
  const struct {
    const char* name;
    std::function<void()> make;
    std::string reason;
  } files[] = {
      {"over 1 MiB", [&] { writeFile(huge); }, " is larger than 1 MiB and was not read"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); }, " is not a regular file"},
      {"a folder", [&] { std::filesystem::create_directories(file() / "inside"); }, " is not a regular file"},
  };
  const struct {
    Arguments args;
    const char* prefix;
  } commands[] = {
      {{"list"}, "zentivo formula: "},
      {{"run", "1"}, "zentivo formula: "},
      {{"add", "a+b"}, "The formula list could not be saved. "},
      {{"edit", "1", "a+b"}, "The formula list could not be saved. "},
      {{"delete", "1"}, "The formula list could not be saved. "},
  };
  for (const auto& f : files) {
    // Clears what the previous kind of file left at the path.
    std::filesystem::remove_all(file());
    f.make();
    // The kind of file is recorded, so each command can be checked to have left it as it was.
    const auto type = std::filesystem::status(file()).type();
    for (const auto& c : commands) {
      SCOPED_TRACE(std::string(f.name) + ", " + c.args[0]);
      FormulaRun refused{};
      // ASSERT stops this test if a command is still waiting after 5 s.
      ASSERT_TRUE(endsWithoutWaiting([&] { refused = run(c.args); }));
      EXPECT_EQ(refused.status, 1);
      EXPECT_EQ(refused.out, "");
      const bool saving = c.args[0] != "list" && c.args[0] != "run";
      EXPECT_EQ(refused.err, c.prefix + file().string() + f.reason + (saving ? ".\n" : "\n"));
      EXPECT_EQ(std::filesystem::status(file()).type(), type);
      // Only the regular, oversized file has content to compare.
      if (type == std::filesystem::file_type::regular) {
        EXPECT_EQ(fileText(), huge);
      }
    }
  }
}

TEST_F(FormulaCommandTest, AnAddThatWouldPassOneMebibyteIsRefused) {
  // kThree is 95 bytes, so this file is 95 + 1 + 1048376 + 2 = 1048474 bytes, 102 bytes below 1
  // MiB. An entry with 300 digits passes the cap, while one for "x+1" stays below it.
  const std::string nearlyFull = std::string(kThree) + ";" + std::string((1u << 20) - 200, 'n') + "\r\n";
  writeFile(nearlyFull);
  const FormulaRun refused = run({"add", "x+" + std::string(300, '1')});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "The formula list could not be saved. " + file().string() +
                             " would be larger than 1 MiB and was not written.\n");
  EXPECT_EQ(fileText(), nearlyFull);
  EXPECT_EQ(run({"add", "x+1"}).status, 0);
  // The file kept its ';' line, yet only the four formulas are listed.
  EXPECT_EQ(run({"list"}).out, "1\tx^2+y\n2\tsin(a)*b\n3\te+1\n4\tx+1\n");
}

// Ten adds and an edit started together, each in a process of its own as ten `zentivo
// formula` runs would be: every change is kept.
TEST_F(FormulaCommandTest, ParallelRunsKeepEveryChange) {
  // Three rounds, each from the same one-formula file, give the runs more chances to interleave.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    writeFile("[Settings]\r\nFormulaCount=1\r\n[FormulaSetting]\r\nFormula1=a+b\r\n");
    std::vector<pid_t> children;
    // Children 0 to 9 each add "x+<i>"; child 10 edits formula 1.
    for (int i = 0; i <= 10; ++i) {
      const Arguments args = i == 10 ? Arguments{"edit", "1", "c+d"} : Arguments{"add", "x+" + std::to_string(i)};
      const pid_t pid = ::fork();
      ASSERT_NE(pid, -1);
      if (pid == 0) {
        std::ostringstream out;
        std::ostringstream err;
        ::_exit(runFormulaCommand(args, out, err));
      }
      children.push_back(pid);
    }
    for (const pid_t pid : children) {
      int status = -1;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string listed = run({"list"}).out;
    // 11 lines: the edited first formula and the ten added ones.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 11) << listed;
    // The edit is kept in position 1, so no add overwrote it or moved it.
    EXPECT_EQ(listed.rfind("1\tc+d\n", 0), 0u) << listed;
    for (int i = 0; i < 10; ++i) EXPECT_NE(listed.find("\tx+" + std::to_string(i) + "\n"), std::string::npos) << i;
  }
}

TEST_F(FormulaCommandTest, AFileLockedByAnotherRunIsRefusedAfterTenSeconds) {
  writeFile(kThree);
  // The lock file is the settings path with ".lock" added. A zero wait makes acquire try once, and
  // this test then holds the lock for the whole run.
  const auto held = settings::FileLock::acquire(file().string() + ".lock", std::chrono::milliseconds(0));
  ASSERT_TRUE(held);
  const auto start = std::chrono::steady_clock::now();
  const FormulaRun refused = run({"delete", "1"});
  // The command waited at least 10 s for the lock before giving up.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "The formula list could not be saved. " + file().string() +
                             " is locked by another run (waited 10 s).\n");
  // The delete did not touch the file.
  EXPECT_EQ(fileText(), kThree);
}

}  // namespace
}  // namespace zentivo::cli
