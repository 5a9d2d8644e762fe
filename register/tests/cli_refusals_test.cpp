// `tolvarin keys` and `tolvarin settings` on the first day and after a reset: refunds and
// voids below a count of zero, refusals that say why, FIFOs in place of the register's
// files, usage errors that leave no lock file behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "register/cli/commands.h"
#include "register/register_file_lock.h"
#include "register/tests/command_run.h"
#include "register/register_ini.h"
#include "register/settings_file.h"
#include "settings/suite_directory.h"

namespace tolvarin::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// The command's exit status from a child process, or -1 when it is still running after
// five seconds (it blocked): the child is then killed.
int statusWithinFiveSeconds(Command command, const Arguments& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::ostringstream out;
    std::ostringstream err;
    _exit(command(args, out, err));
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

class TolvarinRefusalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = zentivo::settings::suiteDirectory() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(directory);
    fs::create_directories(directory);
    file = (directory / kSettingsFileName).string();
  }

  CommandRun set(Arguments names) const {
    Arguments args{"set", "--password", "5807", "--settings", file};
    args.insert(args.end(), names.begin(), names.end());
    return run(runSettingsCommand, args);
  }
  CommandRun keys(Arguments tokens) const {
    Arguments args{"--settings", file, "--clock", "2026-12-12 09:05:07"};
    args.insert(args.end(), tokens.begin(), tokens.end());
    return run(runKeysCommand, args);
  }
  std::string show() const { return run(runSettingsCommand, {"show", "--settings", file}).out; }
  std::string lockFile() const { return registerLockPath(file).string(); }

  fs::path directory;
  std::string file;
};

// The "total." lines of `settings show`.
std::string totalsOf(const std::string& shown) {
  std::string totals;
  std::istringstream lines(shown);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("total.")) totals += line + '\n';
  }
  return totals;
}

TEST_F(TolvarinRefusalsTest, RefundsAndVoidsAreTakenWhenDepartmentOneHasSoldNothing) {
  ASSERT_EQ(set({"operate_mode=0", "department_1_status=0", "department_1_preset=100"}).status, kSuccess);
  for (const Arguments& sale : {Arguments{"REF", "100", "D1", "TOTAL"}, Arguments{"100", "VOID", "D1", "TOTAL"}}) {
    const CommandRun taken = keys(sale);
    EXPECT_EQ(taken.status, kSuccess) << sale[0];
    EXPECT_THAT(taken.err, Not(HasSubstr("signal"))) << sale[0];
  }
  const std::string shown = show();
  EXPECT_THAT(shown, HasSubstr("total.department_1_count=-2\n"));
  EXPECT_THAT(shown, HasSubstr("total.department_1_amount=-200\n"));
  // The next run reads those totals back as they are.
  const CommandRun next = keys({"FEED"});
  EXPECT_THAT(next.err, Not(HasSubstr("damaged")));
  EXPECT_EQ(totalsOf(show()), totalsOf(shown));
}

TEST_F(TolvarinRefusalsTest, OnlyCountsOutsideWhatTheRegisterWritesAreDamage) {
  ASSERT_EQ(set({"operate_mode=0", "department_1_status=0", "department_2_status=0"}).status, kSuccess);
  ASSERT_EQ(keys({"300", "D2", "200", "D2", "TOTAL", "50", "RA"}).status, kSuccess);
  struct Case {
    std::int32_t count;
    bool damaged;
  };
  for (const Case c : {Case{-5, false}, Case{-100000, false}, Case{100000, false}, Case{-100001, true},
                       Case{100001, true}}) {
    std::string bytes;
    {
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto bits = static_cast<std::uint32_t>(c.count);
    for (int i = 0; i < 4; ++i) bytes[kTotalsOffset + 9 * 4 + i] = static_cast<char>(bits >> (8 * i));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    fs::remove(damagedCopyPath(file));
    const std::string before = totalsOf(show());

    const CommandRun loaded = keys({"FEED"});
    EXPECT_EQ(loaded.status, kSuccess) << c.count;
    EXPECT_EQ(fs::exists(damagedCopyPath(file)), c.damaged) << c.count;
    if (c.damaged) {
      EXPECT_THAT(loaded.err, HasSubstr("damaged")) << c.count;
      EXPECT_THAT(show(), HasSubstr("total.department_2_amount=0\n")) << c.count;
    } else {
      EXPECT_THAT(loaded.err, Not(HasSubstr("damaged"))) << c.count;
      EXPECT_EQ(totalsOf(show()), before) << c.count;
      EXPECT_THAT(before, HasSubstr("total.department_1_count=" + std::to_string(c.count) + "\n"));
      EXPECT_THAT(before, HasSubstr("total.department_2_amount=500\n"));
    }
  }
}

TEST_F(TolvarinRefusalsTest, ARefusedDepartmentSaysWhy) {
  ASSERT_EQ(set({"operate_mode=0", "department_2_status=0"}).status, kSuccess);
  const CommandRun sale = keys({"100", "D1", "C", "D2"});
  EXPECT_THAT(sale.err, HasSubstr("signal: Department 1 is not programmed: press Setting (J)\n"));
  EXPECT_THAT(sale.err, HasSubstr("signal: Department 2 has no preset price: key the amount first\n"));
  // A refusal without a reason keeps the plain line.
  EXPECT_THAT(keys({"TOTAL"}).err, HasSubstr("signal\n"));
}

TEST_F(TolvarinRefusalsTest, UsageErrorsAndFinishedRunsLeaveNoLockFile) {
  ASSERT_EQ(set({"operate_mode=0", "department_1_status=0"}).status, kSuccess);
  EXPECT_FALSE(fs::exists(lockFile()));
  for (const char* bad : {"no_such_setting=1", "operate_mode=9", "operate_mode", "tax_rate_1=x"}) {
    const CommandRun refused = set({bad});
    EXPECT_EQ(refused.status, kUsageError) << bad;
    EXPECT_FALSE(fs::exists(lockFile())) << bad;
  }
  EXPECT_EQ(keys({"100", "D1", "TOTAL"}).status, kSuccess);
  EXPECT_FALSE(fs::exists(lockFile()));
  // A lock file that was there before is not the run's to remove.
  std::ofstream(lockFile()) << "";
  EXPECT_EQ(keys({"FEED"}).status, kSuccess);
  EXPECT_TRUE(fs::exists(lockFile()));
}

TEST_F(TolvarinRefusalsTest, FifosInPlaceOfTheRegisterFilesAreRefusedWithoutWaiting) {
  const fs::path suiteFile = zentivo::settings::suiteFile(kSettingsFileName);
  fs::remove(suiteFile);
  ASSERT_EQ(mkfifo(suiteFile.c_str(), 0600), 0) << std::strerror(errno);
  const Arguments setArgs{"set", "--password", "5807", "tax_rate_1=1"};
  EXPECT_EQ(statusWithinFiveSeconds(runKeysCommand, {"100", "RA"}), kRefused);
  EXPECT_EQ(statusWithinFiveSeconds(runSettingsCommand, {"show"}), kRefused);
  EXPECT_EQ(statusWithinFiveSeconds(runSettingsCommand, setArgs), kRefused);
  const CommandRun shown = run(runSettingsCommand, {"show"});
  EXPECT_THAT(shown.err, HasSubstr(suiteFile.string() + " is not a regular file"));
  EXPECT_TRUE(fs::is_fifo(suiteFile));
  fs::remove(suiteFile);

  // tolvarin.ini holds the master code: a FIFO there is named and the code is not taken.
  const fs::path ini = registerIniPath();
  fs::remove(ini);
  ASSERT_EQ(mkfifo(ini.c_str(), 0600), 0) << std::strerror(errno);
  const CommandRun withIni = set({"operate_mode=0"});
  EXPECT_EQ(withIni.status, kRefused);
  EXPECT_THAT(withIni.err, HasSubstr(ini.string() + " is not a regular file"));
  EXPECT_EQ(statusWithinFiveSeconds(runSettingsCommand, {"set", "--password", "5807", "--settings", file, "operate_mode=0"}),
            kRefused);
  fs::remove(ini);
}

TEST_F(TolvarinRefusalsTest, FailuresSayWhichFileAndWhy) {
  fs::create_directories(file);  // a folder where the file should be
  const auto error = writeSettingsFile(file, RegisterSettings{}, TotalsRecord{});
  ASSERT_TRUE(error);
  EXPECT_THAT(*error, HasSubstr(file));
  EXPECT_THAT(*error, HasSubstr(std::strerror(EISDIR)));
}

}  // namespace
}  // namespace tolvarin::cli
