// Settings files that are not regular files: a FIFO must never make a read wait, and
// nothing but a regular file is read or written over.
#include "settings/regular_file.h"

#include "settings/atomic_file.h"
#include "settings/calculator_settings.h"
#include "settings/ini_file.h"
#include "settings/profile_settings.h"
#include "settings/settings_files.h"
#include "settings/state_file.h"
#include "settings/tests/test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>

namespace zentivo::settings {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An empty subclass that gives these tests their own suite name and a private folder each.
class RegularFile : public test_support::PrivateSuiteHome {};

// Runs `work` on a thread. When it has not ended within 5 s it is waiting on the FIFO:
// a writer opened and closed on it sets it free, and the answer is false.
bool endsWithoutWaiting(const fs::path& fifo, const std::function<void()>& work) {
  // launch::async forces a real thread, so a read stuck opening the FIFO can be timed out instead
  // of blocking the test.
  std::future<void> done = std::async(std::launch::async, work);
  if (done.wait_for(5s) == std::future_status::ready) return true;
  // Opening the FIFO for writing lets a reader blocked in open go on, and closing it gives that
  // reader end of file. The non-blocking open fails when no reader is waiting, which is why the
  // descriptor is checked.
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
  // Waits for the work to end before returning, because the lambda holds references to the
  // caller's locals.
  done.wait();
  return false;
}

enum class Kind { Fifo, Folder };

void make(const fs::path& path, Kind kind) {
  // ASSERT_EQ here ends only this helper on failure; the calling test goes on.
  if (kind == Kind::Fifo) ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  else fs::create_directories(path / "inside");
}

bool stillThere(const fs::path& path, Kind kind) {
  // For a folder it checks the entry made inside it, so a folder that was replaced by an empty one
  // would not pass.
  return kind == Kind::Fifo ? fs::is_fifo(path) : fs::is_directory(path / "inside");
}

TEST_F(RegularFile, ReadsOnlyRegularFilesUnderTheCap) {
  const fs::path regular = home() / "regular";
  std::ofstream(regular, std::ios::binary) << "12345";
  const fs::path fifo = home() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path link = home() / "link";
  // The relative target resolves beside the link, so reading the link reaches the five-byte
  // regular file.
  fs::create_symlink("regular", link);
  // The cap is the largest size accepted: a five-byte file passes with cap 5 and is TooLarge with
  // cap 4. A missing parent folder counts as Missing, and the FIFO, the folder and /dev/zero are
  // refused without being read.
  const struct {
    fs::path path;
    std::uintmax_t cap;
    FileReadStatus status;
    std::string bytes;
  } cases[] = {
      {regular, 5, FileReadStatus::Read, "12345"},
      {link, 5, FileReadStatus::Read, "12345"},
      {regular, 4, FileReadStatus::TooLarge, ""},
      {home() / "missing", 5, FileReadStatus::Missing, ""},
      {home() / "missing" / "below", 5, FileReadStatus::Missing, ""},
      {fifo, 5, FileReadStatus::NotRegular, ""},
      {home(), 5, FileReadStatus::NotRegular, ""},
      {"/dev/zero", 5, FileReadStatus::NotRegular, ""},
  };
  for (const auto& c : cases) {
    FileRead read;
    // Each case runs under the watchdog, so a read that blocks on the FIFO fails the test instead
    // of hanging it.
    ASSERT_TRUE(endsWithoutWaiting(fifo, [&] { read = readRegularFile(c.path, c.cap); })) << c.path;
    EXPECT_EQ(read.status, c.status) << c.path;
    EXPECT_EQ(read.bytes, c.bytes) << c.path;
  }
  // Reads only the first bytes up to the given count, here "123" of "12345".
  EXPECT_EQ(readRegularFileStart(regular, 3).bytes, "123");
  EXPECT_EQ(readRegularFileStart(fifo, 3).status, FileReadStatus::NotRegular);
  EXPECT_EQ(notRegularFileProblem(fifo), fifo.string() + " is not a regular file");
  // Only a path that exists and is not regular gives a problem; a regular or missing file gives
  // none.
  EXPECT_EQ(notRegularFileProblem(regular), std::nullopt);
  EXPECT_EQ(notRegularFileProblem(home() / "missing"), std::nullopt);
}

// Each settings file as a FIFO and as a folder: the program starts with its defaults,
// says so once, and no save replaces it.
TEST_F(RegularFile, SettingsFilesThatAreNotRegularAreReportedAndKept) {
  // Each settings file with its path, a load that must give the defaults and a save that must
  // report failure.
  const struct {
    const char* name;
    fs::path (*path)();
    std::function<void()> load;
    std::function<bool()> save;
  } files[] = {
      {"CalculatorSetting.ini", calculatorSettingPath, [] { EXPECT_EQ(loadCalculatorSettings(), CalculatorSettings{}); },
       [] { return saveCalculatorSettings({.decimPrecision = 3, .speakLanguage = kEnglishLanguage}); }},
      {"profile.ini", profilePath, [] { EXPECT_EQ(loadProfile().percentMode, 0); },
       [] { return saveProfileAtExit(ProfileSettings{}) || saveKeypadModel(2); }},
      {"initialData.dat", stateFilePath, [] { EXPECT_EQ(loadStateFile(stateFilePath()), StateFile{}); },
       [] { return !saveStateFile(stateFilePath(), StateFile{}); }},
  };
  for (const Kind kind : {Kind::Fifo, Kind::Folder}) {
    for (const auto& file : files) {
      const fs::path path = file.path();
      // Clears whatever the previous case left at this path before the next kind is made.
      fs::remove_all(path);
      make(path, kind);
      SCOPED_TRACE(std::string(file.name) + (kind == Kind::Fifo ? " as a FIFO" : " as a folder"));
      std::vector<std::string> problems;
      EXPECT_TRUE(endsWithoutWaiting(path, [&] {
        file.load();
        problems = settingsFileProblems();
      }));
      // Exactly one problem is expected, only for the file that was replaced.
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find(path.string() + " is not a regular file"), std::string::npos) << problems[0];
      // Saving must neither block on the FIFO nor report success.
      EXPECT_TRUE(endsWithoutWaiting(path, [&] { EXPECT_FALSE(file.save()); }));
      EXPECT_TRUE(stillThere(path, kind));
      fs::remove_all(path);
    }
  }
}

TEST_F(RegularFile, AtomicWritesDoNotReplaceAFifoOrADevice) {
  const fs::path fifo = home() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string error;
  // The error text is filled in through the pointer when the write is refused.
  EXPECT_FALSE(writeFileAtomically(fifo, "x", &error));
  EXPECT_EQ(error, fifo.string() + " is not a regular file");
  EXPECT_TRUE(fs::is_fifo(fifo));
  const fs::path linkToDevice = home() / "null";
  fs::create_symlink("/dev/null", linkToDevice);
  // The link's target is a device, so the write is refused, and both the device and the link stay
  // as they were.
  EXPECT_FALSE(writeFileAtomically(linkToDevice, "x"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(linkToDevice));
}

}  // namespace
}  // namespace zentivo::settings
