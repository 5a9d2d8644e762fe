#include "settings/suite_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Restores one environment variable when the test ends.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v, had_ = true;
  }
  ~EnvGuard() { had_ ? setenv(name_, saved_.c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

}  // namespace

TEST(SuiteDirectory, ZentivoHomeWinsOverXdg) {
  EnvGuard home("ZENTIVO_HOME"), xdg("XDG_CONFIG_HOME");
  setenv("ZENTIVO_HOME", "/tmp/zh", 1);
  setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(zentivo::settings::suiteDirectory(), "/tmp/zh");
  unsetenv("ZENTIVO_HOME");
  EXPECT_EQ(zentivo::settings::suiteDirectory(), "/tmp/xdg/zentivo");
  EXPECT_EQ(zentivo::settings::suiteFile("a.ini"), "/tmp/xdg/zentivo/a.ini");
}
