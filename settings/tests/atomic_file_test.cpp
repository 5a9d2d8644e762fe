#include "settings/atomic_file.h"

#include "settings/calculator_settings.h"
#include "settings/settings_files.h"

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

std::size_t entriesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Lowers the file-size limit for the scope; writes past it fail with EFBIG instead of
// the signal ending the test program.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

class AtomicFile : public zentivo::settings::test_support::PrivateSuiteHome {};

TEST_F(AtomicFile, CreatesTheFileAndItsFolder) {
  const fs::path path = home() / "new" / "folder" / "file.ini";
  std::string error;
  ASSERT_TRUE(writeFileAtomically(path, "a=1\n", &error)) << error;
  EXPECT_EQ(readAll(path), "a=1\n");
  EXPECT_EQ(entriesIn(path.parent_path()), 1u) << "no temporary file is left behind";
}

TEST_F(AtomicFile, ReplacesTheContentAndKeepsThePermissions) {
  const fs::path path = home() / "file.dat";
  ASSERT_TRUE(writeFileAtomically(path, std::string(5000, 'x')));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(writeFileAtomically(path, "short"));
  EXPECT_EQ(readAll(path), "short");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(entriesIn(home()), 1u);
}

TEST_F(AtomicFile, AFileSizeLimitLeavesTheOldFileWhole) {
  const fs::path path = home() / "file.dat";
  const std::string old(3557, 'o');
  ASSERT_TRUE(writeFileAtomically(path, old));
  std::string error;
  int errorNumber = 0;
  {
    FileSizeLimit limit(1024);
    EXPECT_FALSE(writeFileAtomically(path, std::string(3557, 'n'), &error, &errorNumber));
  }
  EXPECT_EQ(errorNumber, EFBIG);
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  EXPECT_EQ(readAll(path), old);
  EXPECT_EQ(entriesIn(home()), 1u) << "the cut temporary file is removed";
}

TEST_F(AtomicFile, StreamedPiecesStopAtTheFirstFailedWriteAndKeepTheOldFile) {
  const fs::path path = home() / "list.txt";
  int pieces = 0;
  const auto tenPieces = [&pieces](const std::function<bool(std::string_view)>& write) {
    for (pieces = 0; pieces < 10; ++pieces) {
      if (!write(std::string(1000, static_cast<char>('0' + pieces)))) return false;
    }
    return true;
  };
  ASSERT_TRUE(writeFileAtomicallyFrom(path, tenPieces));
  EXPECT_EQ(readAll(path).size(), 10000u);
  EXPECT_EQ(readAll(path).substr(9000, 3), "999");
  const std::string old = readAll(path);
  std::string error;
  int errorNumber = 0;
  {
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
  for (int i = 1; i <= 200; ++i) big.set("Tax" + std::to_string(i), "Name", std::string(20, 'n'));
  ASSERT_TRUE(big.save(calculatorSettingPath()));
  const std::string before = readAll(calculatorSettingPath());
  ASSERT_GT(before.size(), 4096u);
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(saveCalculatorSettings({.decimPrecision = 5, .speakLanguage = kEnglishLanguage}));
  }
  EXPECT_EQ(readAll(calculatorSettingPath()), before);
  EXPECT_EQ(entriesIn(home()), 1u);
  EXPECT_TRUE(saveCalculatorSettings({.decimPrecision = 5, .speakLanguage = kEnglishLanguage}));
  EXPECT_EQ(loadCalculatorSettings().decimPrecision, 5);
}

TEST_F(AtomicFile, SettingsTooLargeToReadAreNotWrittenOver) {
  using namespace zentivo::settings;
  const std::string huge = "[Settings]\nDecimPrecision=3\n" + std::string(kMostIniFileBytes, ';');
  ASSERT_TRUE(writeFileAtomically(calculatorSettingPath(), huge));
  const auto problems = settingsFileProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(calculatorSettingPath().string()), std::string::npos);
  EXPECT_EQ(loadCalculatorSettings(), CalculatorSettings{});
  EXPECT_FALSE(saveCalculatorSettings({.decimPrecision = 5, .speakLanguage = kEnglishLanguage}));
  EXPECT_EQ(readAll(calculatorSettingPath()), huge);
}

TEST_F(AtomicFile, RefusesAFolder) {
  const fs::path path = home() / "folder";
  fs::create_directories(path / "inside");
  std::string error;
  EXPECT_FALSE(writeFileAtomically(path, "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(path / "inside"));
}

}  // namespace
