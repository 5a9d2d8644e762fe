/*
 * Tests runSpeakCommand through runSpeak, which gives each run its own output and error streams
 * and returns the status with both texts. The dry-run cases compare the printed text for literal
 * arguments, a chosen language and a "--" separator. The tape test writes a file under
 * ZENTIVO_HOME and reads it back, then names a missing file. The last test checks that malformed
 * command lines fail with kUsageError and usage on the error stream, while --help prints usage to
 * standard output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/cli/commands.h"

namespace zentivo::cli {
namespace {

struct SpeakRun {
  int status;
  std::string out;
  std::string err;
};

// Fresh streams on each call keep one case's output from leaking into the next one's comparison.
SpeakRun runSpeak(const Arguments& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = runSpeakCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// The expected texts show the tape's "#N" markers and dash rule dropped, a "-" read as MINUS and
// the rule's total joined with "=", as in "6." becoming "= 6.".
TEST(SpeakCommand, DryRunPrintsTheTextAsSpeakTapeHandsItOver) {
  const struct {
    Arguments args;
    const char* out;
  } cases[] = {
      {{"--dry-run", "#1  10.", "#2 -  4.", "------------", "6."}, "  10.\r\n  MINUS   4. = 6.\n"},
      {{"--dry-run", "--language", "1036", "3.14159 * 2"}, "PIE  MULTIPLIED BY  2\n"},
      {{"--dry-run", "--", "--5"}, " MINUS  MINUS 5\n"},
  };
  for (const auto& c : cases) {
    const SpeakRun run = runSpeak(c.args);
    // Streaming the last argument makes a failing case name itself in the test report.
    EXPECT_EQ(run.out, c.out) << c.args.back();
    EXPECT_EQ(run.status, 0);
  }
}

// ZENTIVO_HOME must be set by the test environment, so the test stops at once without it.
TEST(SpeakCommand, TapeFileIsReadAsItIs) {
  const char* home = std::getenv("ZENTIVO_HOME");
  ASSERT_TRUE(home && *home);
  std::filesystem::create_directories(home);
  const std::filesystem::path file = std::filesystem::path(home) / "tape.txt";
  // Binary mode keeps the "\r\n" as written, and the expected output keeps it too.
  std::ofstream(file, std::ios::binary) << "Running SubTotal count=2   15.\r\n";
  const SpeakRun run = runSpeak({"--tape", file.string(), "--dry-run"});
  EXPECT_EQ(run.out, "running subtotal    15.\r\n\n");
  EXPECT_EQ(run.status, 0);
  // An unreadable tape gives status 1, not kUsageError, because the command line itself is well
  // formed.
  EXPECT_EQ(runSpeak({"--tape", (file.parent_path() / "missing.txt").string(), "--dry-run"}).status, 1);
}

TEST(SpeakCommand, BadCommandLines) {
  // Each list is one malformed command line: nothing, no text after --dry-run, an unknown option,
  // a non-numeric language, --tape without a file, and a tape together with text.
  for (const Arguments& args : {Arguments{}, Arguments{"--dry-run"}, Arguments{"--loud", "5"},
                                Arguments{"--language", "english", "5"}, Arguments{"--tape"},
                                Arguments{"--tape", "f.txt", "5"}}) {
    const SpeakRun run = runSpeak(args);
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_NE(run.err.find("usage: zentivo speak"), std::string::npos);
  }
  const SpeakRun help = runSpeak({"--help"});
  EXPECT_EQ(help.status, 0);
  // rfind from position 0 returns 0 only when the output starts with the usage line.
  EXPECT_EQ(help.out.rfind("usage: zentivo speak", 0), 0u);
}

}  // namespace
}  // namespace zentivo::cli
