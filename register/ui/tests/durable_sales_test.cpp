// A register window killed (SIGKILL) at random moments during sales keeps every receipt it
// finished, in the totals and in the journal, and the journal stays whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "register/journal.h"
#include "register/receipt_recorder.h"
#include "register/register_file_lock.h"
#include "register/ui/tests/register_window_fixture.h"

extern char** environ;

namespace tolvarin::ui::testing {
namespace {

constexpr const char* kChildVariable = "TOLVARIN_SALES_CHILD";

// Run only as the child of the test below: rings 1.00 sales until it is killed, writing
// "sold\n" once each sale's receipt has been finished.
TEST_F(RegisterWindowTest, RingsSalesUntilKilled) {
  const char* parentHome = std::getenv(kChildVariable);
  if (!parentHome) GTEST_SKIP() << "the killed child of TwentyKillsAtRandomMomentsLoseNoFinishedReceipt";
  qputenv("ZENTIVO_HOME", parentHome);
  CRegisterDlg keyPad(settingsFile());
  ASSERT_TRUE(keyPad.holdsFile());
  for (;;) {
    for (const char* face : {"1F", "0F", "0F", "1U2", "TotalU"}) keyPad.button(face)->click();
    if (::write(STDOUT_FILENO, "sold\n", 5) != 5) return;
  }
}

struct Killed {
  int sold = 0;  // sales the child said it finished
};

// Starts this test program as the child, lets it sell for `lifetime`, then kills it.
Killed sellThenKill(const std::string& salesHome, std::chrono::milliseconds lifetime) {
  int pipeEnds[2];
  EXPECT_EQ(::pipe(pipeEnds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const std::string filter = "--gtest_filter=RegisterWindowTest.RingsSalesUntilKilled";
  const std::string variable = std::string(kChildVariable) + "=" + salesHome;
  std::vector<std::string> environment{variable, "QT_QPA_PLATFORM=offscreen"};
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe";
  char* argv[] = {program.data(), const_cast<char*>(filter.c_str()), nullptr};
  pid_t child = 0;
  EXPECT_EQ(::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);

  Killed killed;
  std::string said;
  const auto deadline = std::chrono::steady_clock::now() + lifetime;
  auto readSome = [&](int timeoutMs) {
    pollfd wait{pipeEnds[0], POLLIN, 0};
    if (::poll(&wait, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) return false;
    said.append(buffer, static_cast<std::size_t>(got));
    return true;
  };
  while (std::chrono::steady_clock::now() < deadline) readSome(5);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  while (readSome(0)) {
  }
  ::close(pipeEnds[0]);
  for (std::size_t at = said.find("sold\n"); at != std::string::npos; at = said.find("sold\n", at + 1)) ++killed.sold;
  return killed;
}

TEST_F(RegisterWindowTest, TwentyKillsAtRandomMomentsLoseNoFinishedReceipt) {
  writeExampleSettings();
  const std::string salesHome = settingsFile().parent_path().string();
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> lifetime(300, 1200);
  int sold = 0;
  constexpr int kKills = 20;
  for (int kill = 1; kill <= kKills; ++kill) {
    sold += sellThenKill(salesHome, std::chrono::milliseconds(lifetime(random))).sold;
    // The next start's view: the settings file, brought up to date from the journal when
    // the kill came before the file was written.
    {
      const auto lock = lockRegisterFile(settingsFile());
      ASSERT_TRUE(lock);
      const LoadedRegisterFile loaded = loadAtStart(settingsFile());
      ASSERT_FALSE(loaded.error) << *loaded.error;
      ReceiptRecorder recorder({settingsFile(), journalPathBeside(settingsFile()), std::nullopt}, loaded);
      for (const std::string& notice : recorder.takeStartNotices()) {
        EXPECT_NE(notice.find("taken from the journal"), std::string::npos) << notice;
      }
    }
    const LoadedRegisterFile file = readRegisterFile(settingsFile());
    ASSERT_FALSE(file.error) << *file.error;
    const std::int32_t inTotals = file.contents.totals.departments[0].count;
    Journal::Opened journal = Journal::openForReading(journalPathBeside(settingsFile()));
    ASSERT_TRUE(journal.journal) << journal.error.value_or("no journal");
    const auto receipts = static_cast<std::int64_t>(journal.journal->list().size());
    ASSERT_EQ(journal.journal->integrityCheck(), "ok") << "after kill " << kill;
    // Every sale the window finished is kept; a kill may also keep one it had not yet said.
    EXPECT_GE(inTotals, sold) << "after kill " << kill;
    EXPECT_GE(receipts, sold) << "after kill " << kill;
    EXPECT_LE(receipts, inTotals) << "after kill " << kill;
    EXPECT_LE(inTotals, sold + kill) << "after kill " << kill;
    EXPECT_EQ(file.contents.totals.departments[0].amount, 100 * inTotals);
  }
  EXPECT_GT(sold, kKills) << "the windows sold too little to test anything";
}

}  // namespace
}  // namespace tolvarin::ui::testing
