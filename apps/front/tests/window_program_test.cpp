/*
 * Checks that windowProgramPath places a command's window program in lib/zentivo beside its bin
 * folder, that runningCommand names this test binary, and that execWindowProgram reports an absent
 * program as nullopt.
 */
#include "apps/front/window_program.h"

#include <gtest/gtest.h>

namespace zentivo::front {
namespace {

TEST(WindowProgramPath, IsInTheWindowProgramsFolderBesideTheCommands) {
  const struct {
    const char* command;
    const char* name;
    const char* expected;
  } cases[] = {
      {"/usr/bin/zentivo", "zentivo-window", "/usr/lib/zentivo/zentivo-window"},
      {"/opt/suite/bin/tolvarin", "tolvarin-window", "/opt/suite/lib/zentivo/tolvarin-window"},
      {"/home/u/build/bin/zentivo", "zentivo-window", "/home/u/build/lib/zentivo/zentivo-window"},
  };
  for (const auto& c : cases) EXPECT_EQ(windowProgramPath(c.command, c.name).string(), c.expected) << c.command;
}

TEST(WindowProgramPath, TheRunningCommandIsThisTestProgram) {
  EXPECT_EQ(runningCommand().filename().string(), "front_tests");
}

// Because the exec fails, the test process keeps running and can check the result.
TEST(ExecWindowProgram, AProgramTheBuildLacksGivesNothingAndTheRunGoesOn) {
  char name[] = "front_tests";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(execWindowProgram("no-such-window", argv), std::nullopt);
}

}  // namespace
}  // namespace zentivo::front
