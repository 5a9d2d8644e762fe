#include "register/cli/commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "register/settings_file.h"
#include "register/tests/command_run.h"
#include "settings/suite_directory.h"

namespace tolvarin::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class TolvarinCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = zentivo::settings::suiteDirectory() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(directory);
    fs::create_directories(directory);
    file = (directory / kSettingsFileName).string();
  }

  CommandRun keys(Arguments tokens) {
    Arguments args{"--settings", file, "--clock", "2026-12-12 09:05:07"};
    args.insert(args.end(), tokens.begin(), tokens.end());
    return run(runKeysCommand, args);
  }
  CommandRun settings(Arguments args) { return run(runSettingsCommand, args); }

  std::string fileBytes() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path directory;
  std::string file;
};

TEST_F(TolvarinCliTest, SettingsSetThenKeysGrowTheFileAndShowReadsItBack) {
  const CommandRun set = settings({"set", "--password", "5807", "--settings", file, "tax_rate_1=550", "department_1_status=1",
                            "operate_mode=0", "plu_99_price=300", "plu_99_department=1", "manager_password=4321"});
  ASSERT_EQ(set.status, kSuccess) << set.err;
  EXPECT_EQ(fs::file_size(file), 3556u);

  const CommandRun sale = keys({"100", "D1", "ST", "500", "TOTAL", "99", "PLU"});
  ASSERT_EQ(sale.status, kSuccess) << sale.err;
  EXPECT_EQ(fs::file_size(file), 3557u);

  const CommandRun show = settings({"show", "--settings", file});
  ASSERT_EQ(show.status, kSuccess);
  for (const char* line : {"operate_mode=0\n", "tax_rate_1=550\n", "department_1_status=1\n", "plu_99_price=300\n",
                           "decimals=2\n", "total.department_1_amount=400\n", "total.department_1_count=2\n",
                           "total.tax_1=23\n", "total.cash_amount=106\n", "total.plu_99_sales=1\n", "show_shortcuts=0\n",
                           "manager_password=(hidden)\n"}) {
    EXPECT_THAT(show.out, HasSubstr(line));
  }
  EXPECT_THAT(show.out, Not(HasSubstr("4321")));

  // Setting again keeps the totals the keys posted and truncates to 3556 bytes.
  ASSERT_EQ(settings({"set", "--password", "4321", "--settings", file, "decimals=0"}).status, kSuccess);
  EXPECT_EQ(fs::file_size(file), 3556u);
  EXPECT_THAT(settings({"show", "--settings", file}).out, HasSubstr("total.department_1_amount=400\n"));
}

TEST_F(TolvarinCliTest, KeysPrintTheTapeAndReportSignalsMessagesDisplayAndSubtotal) {
  ASSERT_EQ(settings({"set", "--password", "5807", "--settings", file, "tax_rate_1=550", "department_1_status=1",
                      "operate_mode=0", "clerk_2_password=2222"})
                .status,
            kSuccess);
  const CommandRun sale = keys({"CLERK:2:1111", "CLERK:2:2222", "100", "D1", "ST", "500", "TOTAL", "TOTAL"});
  EXPECT_EQ(sale.status, kSuccess);
  EXPECT_EQ(sale.out,
            ".1.\n"
            "( 2 ).\n"
            "1                 1.00   1  TX.\n"
            "             1.00      ST.\n"
            "             0.06   1  TX.\n"
            "             5.00      CA.\n"
            "             3.94      CG.\n"
            "             1.06        .\n"
            "total price :1.06\n"
            "09: 05: 07        01.\n"
            "--------------------\n"
            ".\n"
            ".2.\n"
            "12-12-26        .\n");
  EXPECT_EQ(sale.err,
            "message: The password is not correct\n"
            "signal\n"
            "display: 0.00\n"
            "subtotal: 1.06\n");
}

TEST_F(TolvarinCliTest, ReportModeDigitsGiveTheMessage) {
  ASSERT_EQ(settings({"set", "--password", "5807", "--settings", file, "operate_mode=2"}).status, kSuccess);
  EXPECT_THAT(keys({"5", "CLEAR"}).err, HasSubstr("message: Please go to Settings to change Operate Mode\n"));
}

TEST_F(TolvarinCliTest, BadCommandLinesExitTwoAndLeaveTheFileAlone) {
  ASSERT_EQ(settings({"set", "--password", "5807", "--settings", file, "tax_rate_1=550"}).status, kSuccess);
  const std::string before = fileBytes();
  const std::vector<CommandRun> runs{
      keys({"100", "D9"}),
      keys({"1.5"}),
      keys({"CLERK:5:1111"}),
      keys({"--speed", "3", "100"}),
      run(runKeysCommand, {"--settings", file, "--clock", "yesterday", "100"}),
      settings({"set", "--password", "5807", "--settings", file, "tax_rate_9=1"}),
      settings({"set", "--password", "5807", "--settings", file, "decimals=4"}),
      settings({"set", "--password", "5807", "--settings", file, "decimals=two"}),
      settings({"set", "--password", "5807", "--settings", file, "total.tax_1=5"}),
      settings({"set", "--password", "5807", "--settings", file, "tax_rate_1"}),
      settings({"set", "--settings", file, "tax_rate_1=5"}),
      settings({"list"}),
  };
  for (const CommandRun& bad : runs) {
    EXPECT_EQ(bad.status, kUsageError) << bad.err;
    EXPECT_FALSE(bad.err.empty());
    EXPECT_TRUE(bad.out.empty());
  }
  EXPECT_EQ(fileBytes(), before);
}

TEST_F(TolvarinCliTest, SettingsNeedTheManagerPasswordOrTheMasterCode) {
  ASSERT_EQ(settings({"set", "--password", "5807", "--settings", file, "manager_password=4321"}).status, kSuccess);
  const std::string before = fileBytes();
  const CommandRun wrong = settings({"set", "--password", "1234", "--settings", file, "tax_rate_1=1"});
  EXPECT_EQ(wrong.status, kRefused);
  EXPECT_THAT(wrong.err, HasSubstr("The password is not correct"));
  const CommandRun outOfRange = settings({"set", "--password", "12", "--settings", file, "tax_rate_1=1"});
  EXPECT_EQ(outOfRange.status, kRefused);
  EXPECT_THAT(outOfRange.err, HasSubstr("Please enter an integer between 1000 and 9999."));
  EXPECT_EQ(fileBytes(), before);
  EXPECT_EQ(settings({"set", "--password", "4321", "--settings", file, "tax_rate_1=1"}).status, kSuccess);
}

TEST_F(TolvarinCliTest, KeysUseTheSuiteDirectoryFileByDefaultAndCreateIt) {
  const fs::path suiteFile = zentivo::settings::suiteFile(kSettingsFileName);
  fs::remove(suiteFile);
  const CommandRun feed = run(runKeysCommand, {"FEED"});
  EXPECT_EQ(feed.status, kSuccess);
  EXPECT_EQ(feed.out, ".1.\n.\n");
  EXPECT_TRUE(fs::exists(suiteFile));
  EXPECT_EQ(fs::file_size(suiteFile), 0u);  // nothing to save the totals into yet
  EXPECT_THAT(settings({"show"}).out, HasSubstr("decimals=2\n"));
}

}  // namespace
}  // namespace tolvarin::cli
