/*
 * Checks that readListFile reads only a regular file no larger than kMaxListFileBytes. Anything
 * else gives an empty text and a problem string saying why. It also checks that readListStream
 * stops reading a stream just past the cap. The files are built under testHome.
 */
#include "calculators/list_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "testing/test_home.h"

namespace zentivo::calculators {
namespace {

using zentivo::test_support::testHome;

struct UnreadableCase {
  const char* title;
  std::filesystem::path path;
  const char* problem;
};

// None of these may block or be read whole: a pipe without a writer, a folder, an
// endless device, a missing file and one past the cap.
TEST(ListFileTest, OnlyARegularFileUpToTheCapIsRead) {
  const auto folder = testHome() / "list-files";
  // Clearing the folder first lets mkfifo succeed when the test runs again.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "a-folder");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // One byte over the cap.
  std::ofstream(folder / "large", std::ios::binary) << std::string(kMaxListFileBytes + 1, '1');
  const UnreadableCase cases[] = {
      {"pipe", folder / "pipe", "it is a pipe, not a regular file"},
      {"folder", folder / "a-folder", "it is a folder"},
      {"device", "/dev/zero", "it is not a regular file"},
      {"missing", folder / "missing", "No such file or directory"},
      {"large", folder / "large", "it is larger than 1 MiB (1048576 bytes)"},
  };
  for (const auto& c : cases) {
    const auto read = readListFile(c.path);
    EXPECT_FALSE(read.read()) << c.title;
    EXPECT_EQ(read.problem, c.problem) << c.title;
    EXPECT_EQ(read.text, "") << c.title;
  }
}

TEST(ListFileTest, AFileAtTheCapIsReadWhole) {
  const auto path = testHome() / "list-at-cap";
  // (cap − 2) + 2 characters, exactly at the cap.
  const std::string content = std::string(kMaxListFileBytes - 2, '7') + "\n1";
  std::ofstream(path, std::ios::binary) << content;
  const auto read = readListFile(path);
  ASSERT_TRUE(read.read()) << read.problem;
  EXPECT_EQ(read.text, content);
}

TEST(ListFileTest, StandardInputStopsAtTheCap) {
  std::istringstream small("1\n2\n");
  EXPECT_EQ(readListStream(small).text, "1\n2\n");
  std::istringstream endless(std::string(kMaxListFileBytes + 10, '0'));
  const auto read = readListStream(endless);
  EXPECT_EQ(read.problem, "it is larger than 1 MiB (1048576 bytes)");
  // Reading stops after cap + 1 bytes: one byte past the cap is enough to know the stream is too
  // large, and nothing more is consumed.
  EXPECT_EQ(endless.tellg(), static_cast<std::streamoff>(kMaxListFileBytes + 1));
}

}  // namespace
}  // namespace zentivo::calculators
