/*
 * These tests check writeFileAtomically and its streamed form writeFileAtomicallyFrom inside a
 * private suite home. Each write either replaces the target whole or leaves it byte for byte as it
 * was. Permissions and symbolic links survive the write, and no temporary file is left after
 * success or failure. While a FileSizeLimit is alive, writes past its byte count fail with EFBIG,
 * which the tests use to make a write stop part way. entriesIn counts folder entries to show that
 * nothing stray remains. The settings tests check the same guarantees through
 * saveCalculatorSettings and saveStateFile.
 */
#include "settings/atomic_file.h"

#include "settings/calculator_settings.h"
#include "settings/settings_files.h"
#include "settings/state_file.h"

#include "settings/tests/test_support.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using zentivo::settings::writeFileAtomically;
using zentivo::settings::writeFileAtomicallyFrom;
namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// directory_iterator skips only "." and "..", so a hidden temporary file would still be counted
// here.
std::size_t entriesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

using zentivo::settings::test_support::FileSizeLimit;

class AtomicFile : public zentivo::settings::test_support::PrivateSuiteHome {};

TEST_F(AtomicFile, CreatesTheFileAndItsFolder) {
  const fs::path path = home() / "new" / "folder" / "file.ini";
  std::string error;
  // Neither "new" nor "folder" exists yet, so the write itself must create both levels.
  ASSERT_TRUE(writeFileAtomically(path, "a=1\n", &error)) << error;
  EXPECT_EQ(readAll(path), "a=1\n");
  EXPECT_EQ(entriesIn(path.parent_path()), 1u) << "no temporary file is left behind";
}

TEST_F(AtomicFile, ReplacesTheContentAndKeepsThePermissions) {
  const fs::path path = home() / "file.dat";
  ASSERT_TRUE(writeFileAtomically(path, std::string(5000, 'x')));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // The file holds 5000 bytes and then gets 5, so the file must be replaced rather than
  // overwritten in place, or a 4995-byte tail of 'x' would remain.
  ASSERT_TRUE(writeFileAtomically(path, "short"));
  EXPECT_EQ(readAll(path), "short");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The 0640 mode set on the old file must carry over to the file that replaces it.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(entriesIn(home()), 1u);
}

TEST_F(AtomicFile, AFileSizeLimitLeavesTheOldFileWhole) {
  const fs::path path = home() / "file.dat";
  // 3557 bytes is well past the 1024-byte limit below, so writing the new content must fail part
  // way.
  const std::string old(3557, 'o');
  ASSERT_TRUE(writeFileAtomically(path, old));
  std::string error;
  int errorNumber = 0;
  {
    FileSizeLimit limit(1024);
    EXPECT_FALSE(writeFileAtomically(path, std::string(3557, 'n'), &error, &errorNumber));
  }
  // errorNumber receives the errno of the failed write, and the message must name the target path.
  EXPECT_EQ(errorNumber, EFBIG);
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  EXPECT_EQ(readAll(path), old);
  // A single entry means the partly written temporary file was deleted and only file.dat remains.
  EXPECT_EQ(entriesIn(home()), 1u) << "the cut temporary file is removed";
}

TEST_F(AtomicFile, StreamedPiecesStopAtTheFirstFailedWriteAndKeepTheOldFile) {
  const fs::path path = home() / "list.txt";
  int pieces = 0;
  // The lambda writes ten pieces of 1000 bytes, each filled with the digit of its index. It stops
  // at the first write that returns false, leaving that index in pieces.
  const auto tenPieces = [&pieces](const std::function<bool(std::string_view)>& write) {
    for (pieces = 0; pieces < 10; ++pieces) {
      if (!write(std::string(1000, static_cast<char>('0' + pieces)))) return false;
    }
    return true;
  };
  ASSERT_TRUE(writeFileAtomicallyFrom(path, tenPieces));
  EXPECT_EQ(readAll(path).size(), 10000u);
  // Offset 9000 is the start of the tenth piece, which is filled with '9'.
  EXPECT_EQ(readAll(path).substr(9000, 3), "999");
  const std::string old = readAll(path);
  std::string error;
  int errorNumber = 0;
  {
    // Under a 2500-byte limit, pieces 0 and 1 fit in 2000 bytes, and piece 2 crosses byte 2500 and
    // fails, so the loop ends with pieces at 2.
    FileSizeLimit limit(2500);
    EXPECT_FALSE(writeFileAtomicallyFrom(path, tenPieces, &error, &errorNumber));
  }
  EXPECT_EQ(pieces, 2) << "no piece is written after the first that failed";
  EXPECT_EQ(errorNumber, EFBIG);
  EXPECT_EQ(readAll(path), old);
  EXPECT_EQ(entriesIn(home()), 1u);
}

TEST_F(AtomicFile, SettingsSavedUnderASizeLimitKeepTheOldFile) {
  using namespace zentivo::settings;
  // A file larger than the limit, as a user's tax table and formulas make it.
  IniFile big = IniFile::parse("[Settings]\nDecimPrecision=3\n");
  // 200 sections, each with a 20-character name, push the file past the 4096 bytes checked below.
  for (int i = 1; i <= 200; ++i) big.set("Tax" + std::to_string(i), "Name", std::string(20, 'n'));
  ASSERT_TRUE(big.save(calculatorSettingPath()));
  const std::string before = readAll(calculatorSettingPath());
  ASSERT_GT(before.size(), 4096u);
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(saveCalculatorSettings({.decimPrecision = 5, .speakLanguage = kEnglishLanguage}));
  }
  EXPECT_EQ(readAll(calculatorSettingPath()), before);
  EXPECT_EQ(entriesIn(home()), 2u) << "the file and its lock file, no temporary file";
  // With the limit gone, the same save succeeds, so the failed save does not block later ones.
  EXPECT_TRUE(saveCalculatorSettings({.decimPrecision = 5, .speakLanguage = kEnglishLanguage}));
  EXPECT_EQ(loadCalculatorSettings().decimPrecision, 5);
}

TEST_F(AtomicFile, SettingsTooLargeToReadAreNotWrittenOver) {
  using namespace zentivo::settings;
  // The text is longer than kMostIniFileBytes by the length of its header, so reading refuses the
  // file.
  const std::string huge = "[Settings]\nDecimPrecision=3\n" + std::string(kMostIniFileBytes, ';');
  ASSERT_TRUE(writeFileAtomically(calculatorSettingPath(), huge));
  const auto problems = settingsFileProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(calculatorSettingPath().string()), std::string::npos);
  // A file that could not be read loads as the defaults. Saving over it must then be refused,
  // since the save would drop everything the file holds.
  EXPECT_EQ(loadCalculatorSettings(), CalculatorSettings{});
  EXPECT_FALSE(saveCalculatorSettings({.decimPrecision = 5, .speakLanguage = kEnglishLanguage}));
  EXPECT_EQ(readAll(calculatorSettingPath()), huge);
}

TEST_F(AtomicFile, RefusesAFolder) {
  const fs::path path = home() / "folder";
  fs::create_directories(path / "inside");
  std::string error;
  // A folder at the target is refused, and the folder is not replaced, so its contents stay.
  EXPECT_FALSE(writeFileAtomically(path, "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(path / "inside"));
}

// A settings file kept elsewhere and linked in (a dotfiles set-up): the write goes to the
// link's target, the temporary file beside the target, and the link stays a link.
TEST_F(AtomicFile, WritesThroughSymbolicLinks) {
  const fs::path dotfiles = home() / "dotfiles";
  fs::create_directories(dotfiles / "deeper");
  const struct {
    const char* name;
    fs::path linkTarget;  // as stored in the link
    fs::path file;        // where the bytes must land
    bool fileExists;
  } cases[] = {
      {"absolute link", dotfiles / "a.ini", dotfiles / "a.ini", true},
      {"relative link", "dotfiles/b.ini", dotfiles / "b.ini", true},
      {"link to a link", "chain", dotfiles / "deeper" / "c.ini", true},
      {"dangling link", "dotfiles/new.ini", dotfiles / "new.ini", false},
  };
  // chain is itself a relative link, so link-c.ini reaches dotfiles/deeper/c.ini in two hops, both
  // resolved from home().
  fs::create_symlink("dotfiles/deeper/c.ini", home() / "chain");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fileExists) {
      std::ofstream(c.file, std::ios::binary) << "old";
      ASSERT_EQ(chmod(c.file.c_str(), 0600), 0);
    }
    // The link name comes from the target's file name, for example home()/link-a.ini for a.ini.
    const fs::path link = home() / (std::string("link-") + c.file.filename().string());
    fs::create_symlink(c.linkTarget, link);
    std::string error;
    ASSERT_TRUE(writeFileAtomically(link, "new", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    // The link's stored text is unchanged, which shows the link was not swapped for a regular
    // file.
    EXPECT_EQ(fs::read_symlink(link), c.linkTarget);
    EXPECT_EQ(readAll(c.file), "new");
    EXPECT_EQ(readAll(link), "new");
    if (c.fileExists) {
      struct stat st {};
      ASSERT_EQ(stat(c.file.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
  }
  // dotfiles holds a.ini, b.ini, new.ini and the folder deeper, four entries with no temporary
  // file among them.
  EXPECT_EQ(entriesIn(dotfiles), 4u) << "no temporary file is left behind";
  EXPECT_EQ(entriesIn(dotfiles / "deeper"), 1u);
}

TEST_F(AtomicFile, ALinkLoopIsRefusedAndLeftAlone) {
  fs::create_symlink("two", home() / "one");
  fs::create_symlink("one", home() / "two");
  std::string error;
  int errorNumber = 0;
  EXPECT_FALSE(writeFileAtomically(home() / "one", "x", &error, &errorNumber));
  // The loop is reported as ELOOP rather than being followed or replaced.
  EXPECT_EQ(errorNumber, ELOOP);
  EXPECT_NE(error.find((home() / "one").string()), std::string::npos) << error;
  EXPECT_TRUE(fs::is_symlink(home() / "one"));
  // Only the two links remain, so nothing was written at them or beside them.
  EXPECT_EQ(entriesIn(home()), 2u);
}

TEST_F(AtomicFile, SettingsSavesKeepTheirLinks) {
  using namespace zentivo::settings;
  const fs::path dotfiles = home() / "dotfiles";
  fs::create_directories(dotfiles);
  std::ofstream(dotfiles / "CalculatorSetting.ini", std::ios::binary) << "[Settings]\r\nDecimPrecision=1\r\n";
  std::ofstream(dotfiles / "initialData.dat", std::ios::binary) << "";
  fs::create_symlink("dotfiles/CalculatorSetting.ini", calculatorSettingPath());
  // One relative link and one absolute link, so the real saves must keep both forms.
  fs::create_symlink(dotfiles / "initialData.dat", stateFilePath());
  ASSERT_TRUE(saveCalculatorSettings({.decimPrecision = 4, .speakLanguage = kEnglishLanguage}));
  StateFile state;
  state.defaultCurrencyName = "EUR";
  ASSERT_EQ(saveStateFile(stateFilePath(), state), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(calculatorSettingPath()));
  EXPECT_TRUE(fs::is_symlink(stateFilePath()));
  EXPECT_EQ(loadCalculatorSettings().decimPrecision, 4);
  EXPECT_EQ(readAll(dotfiles / "CalculatorSetting.ini"),
            "[Settings]\r\nDecimPrecision=4\r\nUseSpeakLanguageName=1033\r\n");
  EXPECT_EQ(loadStateFile(dotfiles / "initialData.dat").defaultCurrencyName, "EUR");
}

}  // namespace
