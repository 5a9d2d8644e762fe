// The register file under parallel runs, write failures and files that are not its own.
#include "register/cli/commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "register/journal.h"
#include "register/register_file_lock.h"
#include "register/tests/command_run.h"
#include "register/settings_file.h"
#include "settings/suite_directory.h"

namespace tolvarin::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Runs the command in a child process, as a separate `tolvarin` run would, and gives its
// exit status. limitBytes > 0 lowers the child's file-size limit first (what `ulimit -f`
// does); the child then ignores the size signal, as the program does.
pid_t startChild(Command command, const Arguments& args, rlim_t limitBytes = 0) {
  // The parent gets the child's pid back at once; the child runs the command and exits without
  // returning.
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // Only the soft limit is lowered, so setrlimit needs no privilege. Ignoring SIGXFSZ turns an
  // oversize write into an error the command can report, instead of a signal that kills the child.
  if (limitBytes > 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limitBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  std::ostringstream out;
  std::ostringstream err;
  // _exit skips atexit handlers and does not flush the stream buffers copied by fork, so nothing
  // is written or torn down twice. The command's output goes to throwaway streams.
  _exit(command(args, out, err));
}

int waitForChild(pid_t pid) {
  int status = 0;
  // A failed wait or a child killed by a signal gives -1, which matches no status the tests
  // expect.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class TolvarinFileSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own emptied folder named after the test. SetUp then writes a settings
    // file with operate mode 0 and departments 1 and 2 at status 0, which is notax.
    directory = zentivo::settings::suiteDirectory() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(directory);
    fs::create_directories(directory);
    file = (directory / kSettingsFileName).string();
    ASSERT_EQ(run(runSettingsCommand, {"set", "--password", "5807", "--settings", file, "operate_mode=0",
                                      "department_1_status=0", "department_2_status=0"})
                  .status,
              kSuccess);
  }

  Arguments keysArgs(Arguments tokens) const {
    // A fixed --clock keeps every run's time independent of the real clock.
    Arguments args{"--settings", file, "--clock", "2026-12-12 09:05:07"};
    args.insert(args.end(), tokens.begin(), tokens.end());
    return args;
  }
  CommandRun keys(Arguments tokens) const { return run(runKeysCommand, keysArgs(std::move(tokens))); }

  std::string show() const { return run(runSettingsCommand, {"show", "--settings", file}).out; }

  static std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  // The folder's entries besides the settings file, its lock and the journal.
  std::vector<std::string> strayFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
      const std::string name = entry.path().filename().string();
      // Any other name, such as a temporary file left by a write, makes the list non-empty.
      if (name != kSettingsFileName && name != std::string(kSettingsFileName) + ".lock" && name != kJournalFileName) {
        names.push_back(name);
      }
    }
    return names;
  }

  fs::path directory;
  std::string file;
};

// Twenty processes each ring a sale of 100 in department 1. The totals must show all twenty (20 ×
// 100 = 2000), which holds only if each read-change-write runs alone under the file lock.
TEST_F(TolvarinFileSafetyTest, TwentyParallelRunsRecordTwentySales) {
  constexpr int kRuns = 20;
  std::vector<pid_t> children;
  for (int i = 0; i < kRuns; ++i) children.push_back(startChild(runKeysCommand, keysArgs({"100", "D1", "TOTAL"})));
  for (const pid_t child : children) EXPECT_EQ(waitForChild(child), kSuccess);
  const std::string totals = show();
  EXPECT_THAT(totals, HasSubstr("total.department_1_count=20\n"));
  EXPECT_THAT(totals, HasSubstr("total.department_1_amount=2000\n"));
  EXPECT_THAT(totals, HasSubstr("total.cash_count=20\n"));
  EXPECT_THAT(strayFiles(), ::testing::IsEmpty());
  // The lock kept the runs apart in the journal too: twenty whole receipts.
  Journal::Opened journal = Journal::openForReading(journalPathBeside(file));
  ASSERT_TRUE(journal.journal) << journal.error.value_or("");
  EXPECT_EQ(journal.journal->list().size(), static_cast<std::size_t>(kRuns));
  EXPECT_EQ(journal.journal->integrityCheck(), "ok");
}

// Settings writes and sales run together. Each settings write must keep the totals, and each sale
// must keep the settings block, so all ten sales and operate mode 0 must remain.
TEST_F(TolvarinFileSafetyTest, ParallelSettingsAndKeysKeepEverySettingAndSale) {
  std::vector<pid_t> children;
  for (int i = 0; i < 10; ++i) {
    const std::string rate = "tax_rate_" + std::to_string(i % 4 + 1) + "=" + std::to_string(100 + i);
    children.push_back(startChild(runSettingsCommand, {"set", "--password", "5807", "--settings", file, rate}));
    children.push_back(startChild(runKeysCommand, keysArgs({"100", "D1", "TOTAL"})));
  }
  for (const pid_t child : children) EXPECT_EQ(waitForChild(child), kSuccess);
  const std::string after = show();
  EXPECT_THAT(after, HasSubstr("operate_mode=0\n"));
  EXPECT_THAT(after, HasSubstr("total.department_1_count=10\n"));
}

// After one sale the file holds all 3557 bytes. A 1024-byte limit cuts the temporary file short,
// so both a settings write and a sale are refused. The old file must stay byte for byte, and no
// temporary file may remain.
TEST_F(TolvarinFileSafetyTest, ASettingsWriteCutByTheFileSizeLimitLeavesTheOldFile) {
  ASSERT_EQ(keys({"100", "D1", "TOTAL"}).status, kSuccess);
  const std::string before = bytesOf(file);
  ASSERT_EQ(before.size(), kSettingsFileSize);
  const pid_t child =
      startChild(runSettingsCommand, {"set", "--password", "5807", "--settings", file, "tax_rate_1=725"}, 1024);
  EXPECT_EQ(waitForChild(child), kRefused);
  EXPECT_EQ(bytesOf(file), before);
  EXPECT_THAT(strayFiles(), ::testing::IsEmpty());
  const pid_t sale = startChild(runKeysCommand, keysArgs({"100", "D1", "TOTAL"}), 1024);
  EXPECT_EQ(waitForChild(sale), kRefused);
  EXPECT_EQ(bytesOf(file), before);
}

TEST_F(TolvarinFileSafetyTest, ARunWhileAnotherHoldsTheFileWaitsThenRefuses) {
  const std::string before = bytesOf(file);
  // Holds the lock from the test process with no wait; the child then fails to get the lock and
  // must refuse without touching the file.
  const auto lock = lockRegisterFile(file, std::chrono::milliseconds(0));
  ASSERT_TRUE(lock);
  const pid_t child = startChild(runKeysCommand, keysArgs({"100", "D1", "TOTAL"}));
  EXPECT_EQ(waitForChild(child), kRefused);
  EXPECT_EQ(bytesOf(file), before);
}

TEST_F(TolvarinFileSafetyTest, SalesIntoAFileWithoutSettingsAreRefusedNotLost) {
  // The suite's default file is what a run without --settings uses. Sizes 0 and 1024 are both
  // shorter than the 3000-byte settings block, so each sale must be refused with "not recorded"
  // and leave the file at its size.
  const fs::path suiteFile = zentivo::settings::suiteFile(kSettingsFileName);
  for (const std::size_t size : {std::size_t{0}, std::size_t{1024}}) {
    writeFile(suiteFile, std::string(size, '\0'));
    const CommandRun sale = run(runKeysCommand, {"100", "RA"});
    EXPECT_EQ(sale.status, kRefused) << size;
    EXPECT_THAT(sale.err, HasSubstr("not recorded")) << size;
    EXPECT_EQ(fs::file_size(suiteFile), size);
  }
  fs::remove(suiteFile);
}

TEST_F(TolvarinFileSafetyTest, FilesThatAreNotARegisterFileAreRefusedUntouched) {
  const fs::path foreign = directory / "notes.txt";
  const std::string text(8192, 'n');
  writeFile(foreign, text);
  const fs::path folder = directory / "a-folder";
  fs::create_directories(folder);
  // A text file and a folder each face a sale, a settings write and a show. Every run must be
  // refused, name the path in its message and leave the path unchanged.
  for (const fs::path& path : {foreign, folder}) {
    const std::vector<CommandRun> runs{
        run(runKeysCommand, {"--settings", path.string(), "100", "D1", "TOTAL"}),
        run(runSettingsCommand, {"set", "--password", "5807", "--settings", path.string(), "tax_rate_1=1"}),
        run(runSettingsCommand, {"show", "--settings", path.string()}),
    };
    for (const CommandRun& refused : runs) {
      EXPECT_EQ(refused.status, kRefused) << path;
      EXPECT_THAT(refused.err, HasSubstr(path.string())) << path;
    }
  }
  EXPECT_EQ(bytesOf(foreign), text);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(TolvarinFileSafetyTest, ImpossibleClockTimesAreBadUsage) {
  // Each time breaks one rule: 30 February, 29 February in a non-leap year, hour 24, minute 60,
  // month 13.
  for (const char* clock : {"2026-02-30 00:00:00", "2025-02-29 12:00:00", "2026-12-12 24:00:00",
                            "2026-12-12 10:60:00", "2026-13-01 00:00:00"}) {
    const CommandRun bad = run(runKeysCommand, {"--settings", file, "--clock", clock, "100"});
    EXPECT_EQ(bad.status, kUsageError) << clock;
    EXPECT_THAT(bad.err, HasSubstr("--clock")) << clock;
  }
  // 2024 is a leap year and 23:59:59 is the day's last second, so this clock is accepted.
  EXPECT_EQ(run(runKeysCommand, {"--settings", file, "--clock", "2024-02-29 23:59:59", "FEED"}).status, kSuccess);
}

TEST_F(TolvarinFileSafetyTest, DamagedTotalsAreReportedKeptAndStartFromZero) {
  ASSERT_EQ(keys({"100", "D1", "TOTAL"}).status, kSuccess);
  std::string damaged = bytesOf(file);
  // Department 1's count is the tenth number of the totals block, at 3000 + 9 × 4 = 3036. The four
  // bytes written there make a count the reader rejects.
  const std::size_t countOffset = kTotalsOffset + 9 * 4;
  damaged[countOffset] = '\xff';
  damaged[countOffset + 1] = '\xff';
  damaged[countOffset + 2] = '\xff';
  damaged[countOffset + 3] = '\x7f';
  writeFile(file, damaged);

  const CommandRun sale = keys({"200", "D1", "TOTAL"});
  EXPECT_EQ(sale.status, kSuccess);
  EXPECT_THAT(sale.err, HasSubstr("damaged"));
  EXPECT_THAT(sale.err, HasSubstr(file + ".damaged"));
  EXPECT_EQ(bytesOf(file + ".damaged"), damaged);
  EXPECT_THAT(show(), HasSubstr("total.department_1_amount=200\n"));
}

TEST_F(TolvarinFileSafetyTest, ALongSaleStaysCheap) {
  // 100 000 items in one sale: the run is linear (this finishes in well under a second).
  Arguments tokens;
  // Two hundred thousand tokens ring 100 000 items of 1 in department 2; any step that grows with
  // the square of the sale's length would make this slow.
  for (int i = 0; i < 100000; ++i) {
    tokens.push_back("1");
    tokens.push_back("D2");
  }
  tokens.push_back("TOTAL");
  const CommandRun sale = keys(tokens);
  EXPECT_EQ(sale.status, kSuccess) << sale.err.substr(0, 200);
  EXPECT_THAT(show(), HasSubstr("total.department_2_count=100000\n"));
}

}  // namespace
}  // namespace tolvarin::cli
