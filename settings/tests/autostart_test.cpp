/*
 * These tests check the desktop autostart entry: where it lives under the XDG config folder, the
 * exact text setAutostart writes, and how the program path is quoted inside Exec. setAutostart
 * returns nullopt on success and a message on failure. autostartEnabled is checked after every
 * change, including after refused or failed requests, which must leave no entry behind.
 */
#include "settings/autostart.h"
#include "settings/tests/test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zentivo::settings {
namespace {

using Autostart = test_support::PrivateSuiteHome;

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(Autostart, SwitchingOnAndOffLeavesNothingBehind) {
  // The expected path shows that the fixture points XDG_CONFIG_HOME at home()/xdg.
  EXPECT_EQ(autostartEntryPath(), home() / "xdg" / "autostart" / "zentivo.desktop");
  EXPECT_FALSE(autostartEnabled());
  ASSERT_EQ(setAutostart(true, "/opt/zentivo/bin/zentivo"), std::nullopt);
  EXPECT_TRUE(autostartEnabled());
  EXPECT_EQ(fileText(autostartEntryPath()),
            "[Desktop Entry]\nType=Application\nName=Zentivo - Ostrel Co.\n"
            "Exec=\"/opt/zentivo/bin/zentivo\" -h\nX-GNOME-Autostart-enabled=true\n");
  // Switching on again overwrites, as the Run value was.
  ASSERT_EQ(setAutostart(true, "/usr/bin/zentivo"), std::nullopt);
  EXPECT_NE(fileText(autostartEntryPath()).find("Exec=\"/usr/bin/zentivo\" -h\n"), std::string::npos);
  // Switching off deletes the entry file, and switching off again returns nullopt rather than a
  // failure.
  ASSERT_EQ(setAutostart(false, "/usr/bin/zentivo"), std::nullopt);
  EXPECT_FALSE(autostartEnabled());
  EXPECT_FALSE(std::filesystem::exists(autostartEntryPath()));
  EXPECT_EQ(setAutostart(false, "/usr/bin/zentivo"), std::nullopt) << "already off is not a failure";
}

// The expected texts are C++ literals. Each quote, $, backtick or backslash gets a backslash, and
// then every backslash is doubled. Each % becomes %%. Together these keep the path a single
// argument and stop a field code such as %u from expanding.
TEST(AutostartEntry, PathsCannotAddArgumentsOrFieldCodes) {
  const struct {
    const char* program;
    const char* exec;
  } cases[] = {
      {"/home/a b/zentivo", "Exec=\"/home/a b/zentivo\" -h\n"},
      {"/x/\"; rm -rf ~; \"", "Exec=\"/x/\\\\\"; rm -rf ~; \\\\\"\" -h\n"},
      {"/x/$HOME/`id`", "Exec=\"/x/\\\\$HOME/\\\\`id\\\\`\" -h\n"},
      {"/x/100%u", "Exec=\"/x/100%%u\" -h\n"},
      {"/x/back\\slash", "Exec=\"/x/back\\\\\\\\slash\" -h\n"},
  };
  for (const auto& c : cases) EXPECT_NE(autostartEntryText(c.program).find(c.exec), std::string::npos) << c.program;
}

TEST_F(Autostart, RefusedRequestsAreReportedAndWriteNothing) {
  // A relative path, and a path holding a newline, are refused before anything is written.
  EXPECT_TRUE(setAutostart(true, "relative/zentivo").has_value());
  EXPECT_TRUE(setAutostart(true, "/x/zen\ntivo").has_value());
  EXPECT_FALSE(autostartEnabled());
  // A file where the autostart folder should be.
  std::filesystem::create_directories(home() / "xdg");
  // A plain file named autostart blocks the folder from being created, so the write itself fails
  // and must report a non-empty message.
  std::ofstream(home() / "xdg" / "autostart") << "x";
  const auto failure = setAutostart(true, "/usr/bin/zentivo");
  ASSERT_TRUE(failure.has_value());
  EXPECT_FALSE(failure->empty());
  EXPECT_FALSE(autostartEnabled());
}

TEST_F(Autostart, WithoutXdgConfigHomeTheEntryIsInTheHomeConfigFolder) {
  test_support::EnvGuard homeGuard("HOME");
  // With XDG_CONFIG_HOME removed, the entry falls back to $HOME/.config/autostart.
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", (home() / "user").c_str(), 1);
  EXPECT_EQ(autostartEntryPath(), home() / "user" / ".config" / "autostart" / "zentivo.desktop");
}

}  // namespace
}  // namespace zentivo::settings
