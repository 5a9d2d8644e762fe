// The journal, training, sales data and programming backup from the command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "register/cli/commands.h"
#include "register/journal.h"
#include "register/settings_file.h"
#include "register/tests/command_run.h"
#include "settings/atomic_file.h"
#include "settings/suite_directory.h"
#include "testing/shell_command.h"
#include "testing/test_home.h"

namespace tolvarin::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using zentivo::test_support::readBytes;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class CliJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = zentivo::settings::suiteDirectory() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(directory);
    fs::create_directories(directory);
    file = (directory / kSettingsFileName).string();
    ASSERT_EQ(set({"tax_rate_1=550", "department_1_status=1", "department_2_status=0", "operate_mode=0",
                   "clerk_2_password=2222"})
                  .status,
              kSuccess);
  }

  CommandRun set(Arguments values) {
    Arguments args{"set", "--password", "5807", "--settings", file};
    args.insert(args.end(), values.begin(), values.end());
    return run(runSettingsCommand, args);
  }
  CommandRun keys(Arguments tokens, Arguments options = {}, const std::string& clock = "2026-12-12 09:05:07") {
    Arguments args{"--settings", file, "--clock", clock};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), tokens.begin(), tokens.end());
    return run(runKeysCommand, args);
  }
  CommandRun journal(Arguments args) {
    args.insert(args.end(), {"--settings", file});
    return run(runJournalCommand, args);
  }

  fs::path directory;
  std::string file;
};

TEST_F(CliJournalTest, ADaysExportHoldsEveryLineOfTheTapeByReceipt) {
  const CommandRun first = keys({"100", "D1", "ST", "500", "TOTAL", "CLERK:2:2222", "2", "QTY", "150", "D2", "TOTAL"});
  ASSERT_EQ(first.status, kSuccess) << first.err;
  const CommandRun second = keys({"750", "RA"}, {}, "2026-12-13 10:00:00");
  ASSERT_EQ(second.status, kSuccess) << second.err;

  const CommandRun list = journal({"list"});
  ASSERT_EQ(list.status, kSuccess);
  EXPECT_EQ(list.out,
            "1  2026-12-12 09:05:07  clerk 1  POS journal  receipt 01  day 1  1.06\n"
            "2  2026-12-12 09:05:07  clerk 2  POS journal  receipt 02  day 1  3.00\n"
            "3  2026-12-13 10:00:00  clerk 1  POS journal  receipt 01  day 1  7.50\n");
  EXPECT_EQ(journal({"list", "--day", "2026-12-13"}).out, linesOf(list.out)[2] + "\n");

  // The export of 2026-12-12 is that day's tape, less the start line, in order.
  const fs::path csv = directory / "day.csv";
  ASSERT_EQ(journal({"export", csv.string(), "--day", "2026-12-12"}).status, kSuccess);
  const std::vector<std::string> rows = linesOf(readBytes(csv));
  std::vector<std::string> tape = linesOf(first.out);
  tape.erase(tape.begin());
  ASSERT_EQ(rows.size(), tape.size() + 1);
  EXPECT_EQ(rows[0], "receipt,date,time,clerk,line,text,amount");
  const std::regex row(R"re((\d+),2026-12-12,09:05:07,(\d),(\d+),"(.*)",(.*))re");
  for (std::size_t i = 0; i < tape.size(); ++i) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(rows[i + 1], match, row)) << rows[i + 1];
    EXPECT_EQ(match[4].str(), tape[i]);
  }
  EXPECT_EQ(rows[1], "1,2026-12-12,09:05:07,1,1,\"1                 1.00   1  TX.\",1.00");

  // show prints the receipt as it was printed.
  const CommandRun show = journal({"show", "2"});
  ASSERT_EQ(show.status, kSuccess);
  EXPECT_THAT(first.out, HasSubstr(show.out));
  EXPECT_THAT(show.out, HasSubstr("( 2 ).\n"));
}

struct UsageCase {
  const char* name;
  Arguments args;
  int status;
  const char* message;
};

class JournalUsageTest : public CliJournalTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(JournalUsageTest, RefusesWithTheExitCodeOfTheOtherCommands) {
  ASSERT_EQ(keys({"100", "D1", "TOTAL"}).status, kSuccess);
  const CommandRun result = journal(GetParam().args);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_THAT(result.err, HasSubstr(GetParam().message));
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
  EXPECT_TRUE(result.out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalUsageTest,
    ::testing::Values(UsageCase{"no_subcommand", {}, kUsageError, "say list, show or export"},
                      UsageCase{"bad_day", {"list", "--day", "2026-13-01"}, kUsageError, "--day wants YYYY-MM-DD"},
                      UsageCase{"list_with_a_word", {"list", "3"}, kUsageError, "takes no words"},
                      UsageCase{"show_without_number", {"show"}, kUsageError, "say which receipt"},
                      UsageCase{"show_not_a_number", {"show", "x1"}, kUsageError, "is not a receipt number"},
                      UsageCase{"show_unknown_option", {"show", "1", "--day", "2026-12-12"}, kUsageError,
                                "unknown option --day"},
                      UsageCase{"show_missing_receipt", {"show", "99"}, kRefused, "holds no receipt 99"},
                      UsageCase{"export_into_a_missing_folder", {"export", "/dev/null/y.csv"}, kRefused,
                                "Couldn't write file"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CliJournalTest, AJournalThatIsNotOneIsRefusedAndLeftAsItIs) {
  const fs::path path = journalPathBeside(file);
  for (const std::string& bytes : {std::string("not a database at all"), std::string("SQLite format 3\0garbage", 24)}) {
    zentivo::settings::writeFileAtomically(path, bytes);
    const CommandRun list = journal({"list"});
    EXPECT_EQ(list.status, kRefused);
    EXPECT_THAT(list.err, HasSubstr("The journal " + path.string() + " cannot be used"));
    EXPECT_EQ(readBytes(path), bytes);
  }
  // A missing journal is an empty one.
  fs::remove(path);
  const CommandRun list = journal({"list"});
  EXPECT_EQ(list.status, kSuccess);
  EXPECT_TRUE(list.out.empty());
}

TEST_F(CliJournalTest, TrainingSalesLeaveTheSettingsFileByteIdentical) {
  ASSERT_EQ(keys({"100", "D1", "TOTAL"}).status, kSuccess);
  const std::string before = readBytes(file);
  const CommandRun training = keys({"250", "D1", "500", "RA", "ST", "TOTAL"}, {"--training", "on"});
  ASSERT_EQ(training.status, kSuccess) << training.err;
  EXPECT_THAT(training.out, HasSubstr("\nTRAINING\n"));
  EXPECT_EQ(readBytes(file), before);
  const CommandRun list = journal({"list"});
  EXPECT_THAT(list.out, HasSubstr("POS journal TRAINING  receipt 01  day 0"));
  EXPECT_EQ(keys({}, {"--training", "maybe"}).status, kUsageError);
}

// The cells of a row whose texts hold no comma.
std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream in(row);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

// The amounts of a report's tape in print order (the counts carry no decimal point).
std::vector<double> reportAmounts(const std::string& tape) {
  std::vector<double> amounts;
  const std::regex amount(R"(^-?\d+\.\d\d$)");
  for (const std::string& line : linesOf(tape)) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (std::regex_match(word, amount)) {
        amounts.push_back(std::stod(word));
        break;
      }
    }
  }
  return amounts;
}

TEST_F(CliJournalTest, SalesDataOpensWithNumbersAsNumbersAndMatchesTheReports) {
  if (!zentivo::test_shell::hasProgram("ssconvert")) GTEST_SKIP() << "ssconvert (gnumeric) is not installed";
  ASSERT_EQ(keys({"100", "D1", "ST", "500", "TOTAL", "2", "QTY", "150", "D2", "40", "REF", "TOTAL", "300", "PO",
                  "250", "D1", "VOID", "1000", "D1", "CHARGE"})
                .status,
            kSuccess);
  const fs::path folder = directory / "sales";
  for (const auto& [mode, clock] : {std::pair{"2", "2026-12-12 18:00:00"}, std::pair{"3", "2026-12-12 19:00:00"}}) {
    ASSERT_EQ(set({std::string("operate_mode=") + mode}).status, kSuccess);
    const CommandRun report = keys({"TOTAL"}, {"--sales-folder", folder.string()}, clock);
    ASSERT_EQ(report.status, kSuccess) << report.err;
    const std::string name = std::string(mode) == "2" ? "X0000_20261212_180000.csv" : "Z0001_20261212_190000.csv";
    const fs::path csv = folder / name;
    ASSERT_TRUE(fs::exists(csv)) << name;
    EXPECT_EQ(linesOf(readBytes(csv))[1],
              std::string("VemoPOS,") + (std::string(mode) == "2" ? "X,0" : "Z,1") + ",2026-12-12," + (clock + 11));

    // Gnumeric reads every amount as a number (COUNT), and its sums are the report's.
    const fs::path sheet = directory / "check.csv";
    zentivo::settings::writeFileAtomically(
        sheet, readBytes(csv) + ",,=SUM(D4:D11)+SUM(D12:D15),=COUNT(D4:D28),=SUM(D4:D28)\r\n");
    const fs::path converted = directory / "converted.csv";
    ASSERT_TRUE(zentivo::test_shell::commandSucceeds("ssconvert --recalc '" + sheet.string() + "' '" +
                                                     converted.string() + "'"));
    const std::vector<std::string> rows = linesOf(readBytes(converted));
    ASSERT_EQ(rows.size(), 29u);
    const std::vector<double> printed = reportAmounts(report.out);
    ASSERT_EQ(printed.size(), 25u);
    double printedSum = 0;
    for (std::size_t i = 0; i < printed.size(); ++i) {
      const std::vector<std::string> row = cellsOf(rows[3 + i]);
      ASSERT_GE(row.size(), 4u) << rows[3 + i];
      EXPECT_DOUBLE_EQ(std::stod(row[3]), printed[i]) << rows[3 + i];
      printedSum += printed[i];
    }
    const std::vector<std::string> cells = cellsOf(rows.back());
    ASSERT_EQ(cells.size(), 5u) << rows.back();
    EXPECT_NEAR(std::stod(cells[2]), printed[0] + printed[1] + printed[2] + printed[3] + printed[4] + printed[5] +
                                         printed[6] + printed[7] + printed[8] + printed[9] + printed[10] + printed[11],
                1e-9);
    EXPECT_EQ(cells[3], "25");
    EXPECT_NEAR(std::stod(cells[4]), printedSum, 1e-9);
  }
  // Training reports are never exported.
  ASSERT_EQ(keys({"TOTAL"}, {"--sales-folder", folder.string(), "--training", "on"}, "2026-12-12 20:00:00").status,
            kSuccess);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 2);
}

TEST_F(CliJournalTest, AProgrammingBackupGivesBackTheSameFileBytes) {
  ASSERT_EQ(keys({"100", "D1", "TOTAL"}).status, kSuccess);
  ASSERT_EQ(set({"plu_7_price=325", "plu_7_department=2", "manager_password=4321", "decimals=3"}).status, kSuccess);
  const std::string before = readBytes(file);
  const fs::path backup = directory / "programming.ini";
  const Arguments where{"--password", "4321", "--settings", file};
  auto transfer = [&](const std::string& what) {
    Arguments args{what, backup.string()};
    args.insert(args.end(), where.begin(), where.end());
    return run(runSettingsCommand, args);
  };
  ASSERT_EQ(transfer("export").status, kSuccess);
  const std::string text = readBytes(backup);
  EXPECT_THAT(text, HasSubstr("[Programming]\noperate_mode=0\n"));
  EXPECT_THAT(text, HasSubstr("\nplu_7_price=325\n"));
  EXPECT_THAT(text, HasSubstr("\nmanager_password=4321\n"));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("total.")));

  ASSERT_EQ(run(runSettingsCommand, {"set", "--password", "4321", "--settings", file, "tax_rate_1=725",
                                     "plu_7_price=-1", "department_3_status=9"})
                .status,
            kSuccess);
  ASSERT_NE(readBytes(file), before);
  const CommandRun imported = transfer("import");
  ASSERT_EQ(imported.status, kSuccess) << imported.err;
  EXPECT_EQ(readBytes(file), before);
  // A wrong password changes nothing.
  const CommandRun refused = run(runSettingsCommand, {"import", backup.string(), "--password", "1111", "--settings", file});
  EXPECT_EQ(refused.status, kRefused);
  EXPECT_EQ(run(runSettingsCommand, {"export", backup.string(), "--settings", file}).status, kUsageError);
}

struct BrokenBackup {
  const char* name;
  std::string replace;  // the text replaced in a good backup
  std::string by;
  const char* error;
};

class BrokenBackupTest : public CliJournalTest, public ::testing::WithParamInterface<BrokenBackup> {};

TEST_P(BrokenBackupTest, IsRefusedWithTheLineAtFaultAndNothingChanges) {
  const fs::path backup = directory / "programming.ini";
  ASSERT_EQ(run(runSettingsCommand, {"export", backup.string(), "--password", "5807", "--settings", file}).status,
            kSuccess);
  std::string text = readBytes(backup);
  const auto at = text.find(GetParam().replace);
  ASSERT_NE(at, std::string::npos);
  if (GetParam().by == "<cut>") {
    text.resize(at + 1);
  } else {
    text.replace(at, GetParam().replace.size(), GetParam().by);
  }
  zentivo::settings::writeFileAtomically(backup, text);
  const std::string before = readBytes(file);
  const CommandRun result =
      run(runSettingsCommand, {"import", backup.string(), "--password", "5807", "--settings", file});
  EXPECT_EQ(result.status, kRefused);
  EXPECT_THAT(result.err, HasSubstr(GetParam().error));
  EXPECT_THAT(result.err, HasSubstr("nothing was changed"));
  EXPECT_EQ(readBytes(file), before);
}

// In a backup line 3 is operate_mode, line 4 date_mode, line 8 tax_rate_1. "<cut>" ends
// the file where the text replaced begins.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBackupTest,
    ::testing::Values(
        BrokenBackup{"value_out_of_range", "\noperate_mode=0\n", "\noperate_mode=7\n",
                     "line 3: operate_mode takes a whole number from 0 to 3"},
        BrokenBackup{"not_a_number", "\ntax_rate_1=550\n", "\ntax_rate_1=5.5\n", "line 8: tax_rate_1 takes"},
        BrokenBackup{"unknown_name", "\ndate_mode=0\n", "\ndate_mod=0\n", "line 4: unknown setting \"date_mod\""},
        BrokenBackup{"set_twice", "\ndate_mode=0\n", "\noperate_mode=1\n", "line 4: operate_mode is set again"},
        BrokenBackup{"not_name_value", "\ndate_mode=0\n", "\ndate_mode\n", "line 4: not name=value"},
        BrokenBackup{"a_setting_missing", "\ndecimals=2\n", "\n", "decimals is missing"},
        BrokenBackup{"truncated", "\nclerk_1_password=", "<cut>", "clerk_1_password is missing"},
        BrokenBackup{"another_section", "[Programming]", "[Totals]", "line 2: unknown section [Totals]"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tolvarin::cli
