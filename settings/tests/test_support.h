#pragma once
// Helpers shared by the settings tests: environment variables restored on exit and a
// private suite folder per test, so tests of one program may run side by side.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zentivo::settings::test_support {

// Restores one environment variable when the scope ends.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v, had_ = true;
  }
  ~EnvGuard() { had_ ? setenv(name_, saved_.c_str(), 1) : unsetenv(name_); }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

 private:
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

// Points ZENTIVO_HOME at an empty folder named after the running test, inside the
// folder CTest gave this program, and XDG_CONFIG_HOME at a folder inside that one.
class PrivateSuiteHome : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("ZENTIVO_HOME");
    ASSERT_TRUE(base && *base) << "tests need ZENTIVO_HOME";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    home_ = std::filesystem::path(base) / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    setenv("ZENTIVO_HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ / "xdg").c_str(), 1);
  }

  const std::filesystem::path& home() const { return home_; }

 private:
  EnvGuard zentivoHome_{"ZENTIVO_HOME"};
  EnvGuard xdgConfigHome_{"XDG_CONFIG_HOME"};
  std::filesystem::path home_;
};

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

}  // namespace zentivo::settings::test_support
