/*
 * Gives each test an empty folder named after its suite and test, such as "Suite.Name", inside
 * ZENTIVO_HOME when that variable is set and not empty, or else inside "zentivo-test-home" in the
 * system temp directory. SetUp wipes and recreates the folder before each test, and writeFile and
 * fileText then write and read CalculatorSetting.ini in it as raw bytes.
 */
#pragma once
// A settings file of the test's own, in the folder CTest gives the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zentivo::scientific::testing {

class FormulaFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* home = std::getenv("ZENTIVO_HOME");
    const std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path() / "zentivo-test-home";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = base / (std::string(info->test_suite_name()) + "." + info->name());
    // Removing the folder first keeps a file left by an earlier run of the same test out of this
    // one.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    file_ = folder_ / "CalculatorSetting.ini";
  }

  // Binary mode keeps "\r\n" and every other byte exactly as given, on write and on read.
  void writeFile(const std::string& text) const { std::ofstream(file_, std::ios::binary) << text; }
  std::string fileText() const {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

}  // namespace zentivo::scientific::testing
