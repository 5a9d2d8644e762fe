/*
 * Checks how the settings folder is chosen: ZENTIVO_HOME wins when set, and otherwise a "zentivo"
 * folder under XDG_CONFIG_HOME holds the files.
 */
#include "settings/suite_directory.h"
#include "settings/tests/test_support.h"

#include <gtest/gtest.h>

using zentivo::settings::test_support::EnvGuard;

TEST(SuiteDirectory, ZentivoHomeWinsOverXdg) {
  // Both variables are restored at the end, since this plain test sets them itself rather than
  // through PrivateSuiteHome.
  EnvGuard home("ZENTIVO_HOME"), xdg("XDG_CONFIG_HOME");
  setenv("ZENTIVO_HOME", "/tmp/zh", 1);
  setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(zentivo::settings::suiteDirectory(), "/tmp/zh");
  unsetenv("ZENTIVO_HOME");
  EXPECT_EQ(zentivo::settings::suiteDirectory(), "/tmp/xdg/zentivo");
  EXPECT_EQ(zentivo::settings::suiteFile("a.ini"), "/tmp/xdg/zentivo/a.ini");
}
