// `zentivo calc` and the files it reads and writes: list files that cannot be read,
// choices in any order, and saves that fail.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "apps/cli/calc_command.h"
#include "calculators/list_file.h"
#include "testing/test_home.h"

namespace zentivo::cli {
namespace {

using zentivo::test_support::testHome;

// Exit status of one in-process run, with everything it wrote to standard output and standard
// error.
struct Result {
  int status;
  std::string out;
  std::string err;
};

// Runs the command on string streams, so nothing reaches the terminal; `input` serves as standard
// input for a list given as "@-", and a null `pdf` is passed through when a test needs no PDF
// writer.
Result calc(const Arguments& args, const std::string& input = "", const calculators::PdfWriter& pdf = nullptr) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCalcCommand(args, in, out, err, pdf);
  return {status, out.str(), err.str()};
}

using zentivo::test_support::readBytes;

// Removing the folder first matters: mkfifo fails when the FIFO from an earlier run is still
// there.
std::filesystem::path freshFolder(const std::string& name) {
  const auto folder = testHome() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// `title` labels failure messages, `path` is what follows '@' in a list field, and `problem` is
// the reason the error text must contain.
struct ListCase {
  const char* title;
  std::string path;
  const char* problem;
};

// Each is the usage error naming the file and why, before any other field is looked
// at: none blocks, none is read whole, and no calculator answers without its list.
TEST(CalcFilesTest, AListFileThatCannotBeReadIsAUsageError) {
  const auto folder = freshFolder("calc-list-files");
  std::filesystem::create_directories(folder / "flows");
  // Opening this FIFO for reading would wait for a writer that never comes, so a run that finishes
  // shows the command refused it without such an open.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // One byte past kMaxListFileBytes, the smallest size that must be refused.
  std::ofstream(folder / "large", std::ios::binary) << std::string(calculators::kMaxListFileBytes + 1, '1');
  // "/dev/zero" is a character device that never reaches its end, so reading it whole would never
  // finish.
  const ListCase cases[] = {
      {"folder", (folder / "flows").string(), "it is a folder"},
      {"pipe", (folder / "pipe").string(), "it is a pipe, not a regular file"},
      {"device", "/dev/zero", "it is not a regular file"},
      {"missing", (folder / "missing").string(), "No such file or directory"},
      {"large", (folder / "large").string(), "it is larger than 1 MiB (1048576 bytes)"},
  };
  for (const auto& c : cases) {
    // Each path goes through two calculators' list fields, so the refusal is not tied to one
    // calculator.
    for (const Arguments& args : {Arguments{"net-present-value", "rate=10", "years=0", "cash-flows=@" + c.path},
                                  Arguments{"statistics-average", "count=2", "samples=@" + c.path}}) {
      const auto result = calc(args);
      // Status 2 is the usage error, not the calculation failure that exits with 1.
      EXPECT_EQ(result.status, 2) << c.title << " " << args[0] << ": " << result.out << result.err;
      EXPECT_EQ(result.out, "") << c.title;
      EXPECT_NE(result.err.find("cannot read the list file \"" + c.path + "\""), std::string::npos) << result.err;
      EXPECT_NE(result.err.find(c.problem), std::string::npos) << c.title << ": " << result.err;
    }
  }
}

TEST(CalcFilesTest, StandardInputPastTheCapIsRefused) {
  // The input is exactly the cap in '1's plus "\n2\n", 3 bytes past it, so the cap holds for
  // standard input, whose size is only known by reading.
  const auto result = calc({"statistics-average", "count=2", "samples=@-"},
                           std::string(calculators::kMaxListFileBytes, '1') + "\n2\n");
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("cannot read the list file \"-\" of field \"samples\": it is larger than 1 MiB"),
            std::string::npos)
      << result.err;
}

// One pair of choices given in two orders, with what both runs must produce.
struct OrderCase {
  Arguments first;
  Arguments second;
  int status;
  std::size_t payments;  // rows of the schedule after its start row, when calculated
  const char* error;     // the refusal, when not
};

// Counts report lines of more than 10 characters that start with "20" and have '/' at indexes 4
// and 7, such as "2026/02/28 ...". The start row is also dated, so 25 dated lines give 24
// payments. A refusal prints no dated line and gives 0.
std::size_t paymentRows(const std::string& report) {
  std::size_t dated = 0;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    // The bool adds 1 for a dated line and 0 for any other.
    dated += line.size() > 10 && line[4] == '/' && line[7] == '/' && line.rfind("20", 0) == 0;
  }
  return dated > 0 ? dated - 1 : 0;
}

// The same choices give the same run whichever comes first on the command line.
TEST(CalcFilesTest, ChoicesDoNotDependOnTheirOrder) {
  const Arguments loan = {"loan-payment", "amount=10000", "rate=8", "length=24", "start=2026-01-31"};
  // A length of 24 counts 24 months at Monthly and 24 / 3 = 8 quarters at Quarterly. In years it
  // is 24 * 4 = 96 quarters. In periods with Each Period it is 24. The last two pairs of unit and
  // frequency are refused with status 2.
  const OrderCase cases[] = {
      {{"--unit", "Months", "--frequency", "Monthly"}, {"--frequency", "Monthly", "--unit", "Months"}, 0, 24, ""},
      {{"--unit", "Months", "--frequency", "Quarterly"}, {"--frequency", "Quarterly", "--unit", "Months"}, 0, 8, ""},
      {{"--unit", "Years", "--frequency", "Quarterly"}, {"--frequency", "Quarterly", "--unit", "Years"}, 0, 96, ""},
      {{"--unit", "Periods", "--frequency", "Each Period"}, {"--frequency", "Each Period", "--unit", "Periods"}, 0, 24,
       ""},
      {{"--unit", "Months", "--frequency", "Each Period"}, {"--frequency", "Each Period", "--unit", "Months"}, 2, 0,
       "unit \"Months\" is not available with the other choices"},
      {{"--unit", "Periods", "--frequency", "Monthly"}, {"--frequency", "Monthly", "--unit", "Periods"}, 2, 0,
       "unit \"Periods\" is not available with the other choices"},
  };
  for (const auto& c : cases) {
    // The same loan with the choices appended in each of the two orders.
    Arguments first = loan;
    first.insert(first.end(), c.first.begin(), c.first.end());
    Arguments second = loan;
    second.insert(second.end(), c.second.begin(), c.second.end());
    const auto one = calc(first);
    const auto other = calc(second);
    // Indexes 1 and 3 of `first` hold the unit and frequency values, such as "Months Quarterly".
    const std::string title = c.first[1] + " " + c.first[3];
    EXPECT_EQ(one.status, c.status) << title << ": " << one.err;
    EXPECT_EQ(other.status, c.status) << title << " reversed: " << other.err;
    // Both orders must give byte-identical output and errors, not just the same status.
    EXPECT_EQ(one.out, other.out) << title;
    EXPECT_EQ(one.err, other.err) << title;
    EXPECT_EQ(paymentRows(one.out), c.payments) << title;
    // For the cases that calculate, `error` is "" and find("") returns 0, so this check only bites
    // for the refusals.
    EXPECT_NE(one.err.find(c.error), std::string::npos) << title << ": " << one.err;
  }
}

// The save runs in a child process whose file-size limit is far below the file.
int saveUnderSizeLimit(const Arguments& args, const calculators::PdfWriter& pdf) {
  // The file-size limit and the ignored signal apply to the forked child only, so the test process
  // keeps its own limits.
  const pid_t child = ::fork();
  if (child == 0) {
    // The soft and hard limits are both 4096 bytes.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG ("File too large") instead of
    // killing the child.
    std::signal(SIGXFSZ, SIG_IGN);
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCalcCommand(args, in, out, err, pdf);
    // The child's streams die with it, so its error text goes to a file for the parent to read.
    std::ofstream(testHome() / "size-limit.err") << err.str();
    ::_exit(status);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which no expected status matches.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CalcFilesTest, APdfOverTheSizeLimitLeavesTheOldFileAndExitsWithOne) {
  const auto path = testHome() / "kept.pdf";
  // Old content that must survive the failed save byte for byte.
  std::ofstream(path, std::ios::binary) << "%PDF old report";
  // Pages as large as a long schedule's.
  const calculators::PdfWriter pages = [](const std::string& text) {
    // 64 KiB of padding puts the PDF far past the child's 4096-byte limit.
    return std::optional<std::string>("%PDF-1.4\n" + std::string(64 * 1024, ' ') + text);
  };
  EXPECT_EQ(saveUnderSizeLimit({"effective-rate", "rate=10", "--save", path.string()}, pages), 1);
  EXPECT_EQ(readBytes(path), "%PDF old report");
  const std::string err = readBytes(testHome() / "size-limit.err");
  // rfind(prefix, 0) == 0 checks that the message starts with the prefix.
  EXPECT_EQ(err.rfind("zentivo calc: Couldn't create the file! (", 0), 0u) << err;
  EXPECT_NE(err.find("File too large"), std::string::npos) << err;
}

TEST(CalcFilesTest, WorkbookFailuresSayWhy) {
  const auto folder = freshFolder("calc-workbook-errors");
  // A plain text file with a workbook name; saving over it must fail and leave it as it was.
  const auto text = folder / "notes.xls";
  std::ofstream(text) << "not a workbook\n";
  const Arguments loan = {"loan-payment", "amount=1000", "rate=8", "length=1", "--save"};
  Arguments args = loan;
  args.push_back(text.string());
  const auto notWorkbook = calc(args);
  EXPECT_EQ(notWorkbook.status, 1);
  EXPECT_EQ(notWorkbook.err.rfind("zentivo calc: Error writing file: " + text.string() + " is not a workbook", 0), 0u)
      << notWorkbook.err;
  EXPECT_EQ(readBytes(text), "not a workbook\n");

  // A pipe or a folder as the target never blocks and is never replaced.
  ASSERT_EQ(::mkfifo((folder / "pipe.xls").c_str(), 0600), 0);
  // A folder named like a PDF target.
  std::filesystem::create_directories(folder / "dir.pdf");
  for (const auto& target : {folder / "pipe.xls", folder / "dir.pdf"}) {
    args = loan;
    args.push_back(target.string());
    // A tiny PDF writer, so the refusal comes from the kind of target and not from the size of the
    // output.
    const auto result = calc(args, "", [](const std::string&) { return std::optional<std::string>("%PDF"); });
    EXPECT_EQ(result.status, 1) << target;
    EXPECT_NE(result.err.find("is not a regular file"), std::string::npos) << result.err;
  }
  // The FIFO was neither removed nor replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe.xls"));
}

}  // namespace
}  // namespace zentivo::cli
