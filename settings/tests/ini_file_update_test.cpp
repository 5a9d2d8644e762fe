// Changes to a shared ini file under its lock: none lost between parallel writers, and a
// file that was not read is never written over.
#include "settings/ini_file_update.h"

#include "settings/file_lock.h"
#include "settings/formula_store.h"
#include "settings/tests/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace zentivo::settings {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The file sits directly in the private home, so its lock is the sibling
// CalculatorSetting.ini.lock.
class IniFileUpdate : public test_support::PrivateSuiteHome {
 protected:
  fs::path file() const { return home() / "CalculatorSetting.ini"; }
  std::string fileText() const {
    std::ifstream in(file(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// Appends one formula to the list the file holds, slowly enough that unlocked writers
// would lose each other's.
bool appendFormula(IniFile& ini, const std::string& text) {
  // The function reads the count, sleeps, then writes count + 1. Two writers outside the lock
  // would read the same count, and one formula would be lost.
  const std::size_t count = readFormulas(ini).size();
  std::this_thread::sleep_for(5ms);
  writeFormula(ini, count + 1, text);
  writeFormulaCount(ini, count + 1);
  return true;
}

TEST_F(IniFileUpdate, ParallelChangesAreAllKept) {
  std::vector<std::thread> writers;
  std::vector<std::optional<std::string>> failures(10);
  for (int i = 0; i < 10; ++i)
    writers.emplace_back([&, i] {
      // Each thread runs its own read, change and write through updateIniFile. The result is
      // nullopt or a failure message.
      failures[i] = updateIniFile(file(), [&](IniFile& ini) { return appendFormula(ini, "x+" + std::to_string(i)); });
    });
  for (std::thread& writer : writers) writer.join();
  for (const auto& failure : failures) EXPECT_EQ(failure, std::nullopt);
  // All 10 formulas are present only if the ten updates ran one after another.
  EXPECT_EQ(readFormulas(IniFile::load(file())).size(), 10u);
  // The lock file stays in place after use, named by appending ".lock" to the file name.
  EXPECT_TRUE(fs::exists(iniLockPath(file())));
  EXPECT_EQ(iniLockPath(file()), home() / "CalculatorSetting.ini.lock");
}

TEST_F(IniFileUpdate, ALockHeldElsewhereIsWaitedForThenRefused) {
  std::ofstream(file(), std::ios::binary) << "[Settings]\r\nFormulaCount=0\r\n";
  auto held = FileLock::acquire(iniLockPath(file()), 0ms);
  ASSERT_TRUE(held);
  bool changed = false;
  const auto start = std::chrono::steady_clock::now();
  // The update waits the full 1000 ms, then returns a message that reports the wait in seconds.
  // The change function is never called.
  const auto failed = updateIniFile(file(), [&](IniFile&) { return changed = true; }, 1000ms);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 1000ms);
  EXPECT_EQ(failed, file().string() + " is locked by another run (waited 1 s)");
  EXPECT_FALSE(changed);

  // Released while a change waits: the change goes ahead.
  std::thread release([&] {
    std::this_thread::sleep_for(200ms);
    held.reset();
  });
  // The holder frees the lock after 200 ms, well within the 5000 ms wait, so the change then runs.
  EXPECT_EQ(updateIniFile(file(), [&](IniFile&) { return changed = true; }, 5000ms), std::nullopt);
  release.join();
  EXPECT_TRUE(changed);
}

TEST_F(IniFileUpdate, AFileThatWasNotReadIsNeverWrittenOver) {
  const std::string huge = "[Settings]\r\nTaxCount=1\r\n" + std::string(kMostIniFileBytes, ';');
  const struct {
    const char* name;
    std::function<void()> make;
    std::string reason;
  } cases[] = {
      {"over 1 MiB", [&] { std::ofstream(file(), std::ios::binary) << huge; },
       file().string() + " is larger than 1 MiB and was not read"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); }, file().string() + " is not a regular file"},
      {"a folder", [&] { fs::create_directories(file() / "inside"); }, file().string() + " is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file());
    c.make();
    // The file type is compared before and after, so a FIFO or a folder is neither replaced nor
    // removed.
    const auto before = fs::status(file()).type();
    bool changed = false;
    EXPECT_EQ(updateIniFile(file(), [&](IniFile&) { return changed = true; }), c.reason);
    EXPECT_FALSE(changed);
    EXPECT_EQ(fs::status(file()).type(), before);
    // Only the oversized case leaves a regular file, and its bytes must be unchanged.
    if (fs::is_regular_file(file())) {
      EXPECT_EQ(fileText(), huge);
    }
  }
}

TEST_F(IniFileUpdate, AChangeThatWouldGoOverTheCapIsRefused) {
  // The file starts 69 bytes under the cap. A 200-character formula adds about 229 bytes with its
  // new section and key line and goes over, while a 20-character one adds about 49 and fits.
  const std::string before = "[Settings]\r\nFormulaCount=0\r\n;" + std::string(kMostIniFileBytes - 100, 'n') + "\r\n";
  std::ofstream(file(), std::ios::binary) << before;
  const auto grow = [](std::size_t bytes) {
    return [bytes](IniFile& ini) { return appendFormula(ini, std::string(bytes, 'x')); };
  };
  EXPECT_EQ(updateIniFile(file(), grow(200)), file().string() + " would be larger than 1 MiB and was not written");
  // The refused change leaves the file exactly as it was.
  EXPECT_EQ(fileText(), before);
  EXPECT_EQ(updateIniFile(file(), grow(20)), std::nullopt);
  EXPECT_EQ(readFormulas(IniFile::load(file())).size(), 1u);
}

TEST_F(IniFileUpdate, ADeclinedChangeWritesNothingAndAFailedWriteSaysWhy) {
  const auto decline = [](IniFile& ini) {
    ini.setInt("A", "b", 1);
    return false;
  };
  // A change that returns false counts as success but writes nothing, so the missing file is not
  // created.
  EXPECT_EQ(updateIniFile(file(), decline), std::nullopt);
  EXPECT_FALSE(fs::exists(file()));

  std::ofstream(file(), std::ios::binary) << "[Settings]\r\nFormulaCount=0\r\n";
  std::optional<std::string> failed;
  {
    // With a 16-byte limit the write fails. The message is "Cannot write", the path and the
    // system's text for EFBIG, and the old file stays whole.
    test_support::FileSizeLimit limit(16);
    failed = updateIniFile(file(), [](IniFile& ini) { return appendFormula(ini, "x+y+a+b+c+d"); });
  }
  ASSERT_TRUE(failed);
  EXPECT_EQ(*failed, "Cannot write " + file().string() + ": File too large");
  EXPECT_EQ(fileText(), "[Settings]\r\nFormulaCount=0\r\n");
}

}  // namespace
}  // namespace zentivo::settings
