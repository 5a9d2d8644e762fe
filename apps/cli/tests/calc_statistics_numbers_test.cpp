// zentivo calc on the statistics calculators and the number tools.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include <unistd.h>

#include <gtest/gtest.h>

#include "apps/cli/tests/calc_runner.h"
#include "tools/numbers/tests/peak_memory.h"

namespace zentivo::cli {
namespace {

using test_support::calc;

// `name` becomes the test's name. `out` is the tail that standard output must end with, and `err`
// is the whole of standard error.
struct CliCase {
  const char* name;
  Arguments args;
  int status;
  std::string out;
  std::string err;
};

class CalcTools : public testing::TestWithParam<CliCase> {};

// Only the report part of standard output is fixed per case; the result lines before it are
// checked only for their ending.
TEST_P(CalcTools, PrintsAsTheDialogShows) {
  const auto& c = GetParam();
  const auto result = calc(c.args);
  EXPECT_EQ(result.status, c.status) << result.err;
  // The result lines the dialog shows come first, then an empty line, then the report.
  ASSERT_GE(result.out.size(), c.out.size()) << result.out;
  // Whatever comes before the expected tail; when `c.out` is empty this is the whole of standard
  // output.
  const std::string results = result.out.substr(0, result.out.size() - c.out.size());
  EXPECT_EQ(result.out.substr(results.size()), c.out);
  if (!results.empty()) {
    // Result lines, when there are any, end with a blank line before the report.
    EXPECT_EQ(results.substr(results.size() - 2), "\n\n") << results;
  }
  EXPECT_EQ(result.err, c.err);
}

// One message shared by refusals that are given fewer samples than their count.
const std::string kFewer =
    "The number of data samples entered is less than the number of samples that you specified you were going to "
    "enter. Please check your entries again. If you have actually entered all your data samples, then please reduce "
    "the number of data samples that you specified to match the number of data entries actually entered.\n";

// Average: samples 2,4,4,4,5,5,7,9 sum to 40, with squares summing to 232 and a mean of 5. Squared
// deviations total 32, so the " n " deviation is sqrt(32/8) = 2 and the "n-1" deviation is
// sqrt(32/7) ≈ 2.138, whose square 4.5714 is the Variance line. Series: 1, 3, ..., 99 is 50 odd
// numbers summing to 2500. Each case is named after its `name` field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcTools,
    testing::Values(
        CliCase{"Average",
                {"statistics-average", "count=8", "samples=2,4,4,4,5,5,7,9"},
                0,
                "Sum of Samples                   40.00000000\n"
                "Sum of Squares of  Samples        232.00000000\n"
                "Mean Value of Samples                  5.00000000\n"
                "Standard deviation with \"n-1\"      2.13808994\n"
                "Standard deviation with \" n \"      2.00000000\n"
                "Variance                                      4.57142857\n",
                ""},
        CliCase{"AverageLargeValues",
                {"statistics-average", "count=3", "samples=1000000001,1000000002,1000000003", "sum=0",
                 "sum-of-squares=0", "deviation-n=0"},
                0,
                "Mean Value of Samples         1000000002.00000000\n"
                "Standard deviation with \"n-1\"      1.00000000\n"
                "Variance                                      1.00000000\n",
                ""},
        CliCase{"AverageOneSample",
                {"statistics-average", "count=1", "samples=7", "sum=0", "sum-of-squares=0", "mean=0"},
                0,
                "Standard deviation with \"n-1\" cannot be computed\n"
                "Standard deviation with \" n \"      0.00000000\n"
                "Variance                              cannot be computed\n",
                ""},
        CliCase{"AverageFewerSamples", {"statistics-average", "count=4", "samples=1,2,3"}, 1, "", kFewer},
        CliCase{"Regression",
                {"statistics-regression", "count=3", "x=1,2,3", "y=2,4,6"},
                0,
                "Correlation coefficient ( r )           1.00000000\n"
                "a" + std::string(50, ' ') + "0.00000000\n"
                "b" + std::string(50, ' ') + "2.00000000\n",
                ""},
        CliCase{"RegressionConstantX",
                {"statistics-regression", "count=3", "x=4,4,4", "y=2,4,6", "a=0", "b=0"},
                0,
                "Correlation coefficient ( r )   cannot be computed\n",
                ""},
        CliCase{"ChiSquared",
                {"chi-squared", "a=10", "b=20", "c=20", "d=30"},
                0,
                "GroupA Successes   10  Failures   20\n"
                "GroupB Successes   20  Failures   30\n"
                "The chi-squared value is     0.128\n",
                ""},
        CliCase{"ChiSquaredMissing",
                {"chi-squared", "a=0", "b=5", "c=0", "d=7"},
                1,
                "",
                "I cannot perform your calculation -- you haven't entered all the information necessary or some "
                "values may not be valid. Could you please check your entries, and press 'Calculate' when you are "
                "sure they are correct.\n\n"},
        CliCase{"PrimeCheck", {"prime-check", "number=97"}, 0, "Yes, this number is a prime number.\n", ""},
        CliCase{"PrimeCheckTooLarge",
                {"prime-check", "number=2305843009213693951"},
                1,
                "",
                "This number is too large. \n"},
        CliCase{"PrimeList", {"prime-list", "first=10", "last=30"}, 0, "11\n13\n17\n19\n23\n29\n", ""},
        CliCase{"FibonacciNumber",
                {"fibonacci-number", "position=93"},
                0,
                "The Fibonacci number is: 7540113804746346429\n",
                ""},
        CliCase{"FibonacciRefused",
                {"fibonacci-number", "position=188"},
                1,
                "",
                "This number is too large. Can you correct and try again please. (Positions 1 to 187 are shown "
                "exactly.)\n"},
        CliCase{"FibonacciBeyond64Bits",
                {"fibonacci-number", "position=187"},
                0,
                "The Fibonacci number is: 332825110087067562321196029789634457848\n",
                ""},
        CliCase{"PrimeListAroundTenDigits",
                {"prime-list", "first=999999900", "last=1000000100"},
                0,
                "999999929\n999999937\n1000000007\n1000000009\n1000000021\n1000000033\n1000000087\n1000000093\n"
                "1000000097\n",
                ""},
        CliCase{"PrimeListRefused", {"prime-list", "first=10", "last=10"}, 1, "",
                "The final number, of course, must be larger than the starting number. Please correct and try "
                "again.\n"},
        CliCase{"RandomListCountAboveTheMost",
                {"random-list", "count=2147483647"},
                1,
                "",
                "A random list between these values holds at most 1000000 numbers. Please correct and try again.\n"
                "(field count: How many random numbers:)\n"},
        CliCase{"Series",
                {"arithmetic-series", "first=1", "last=100", "increase=2"},
                0,
                "The sum of this series is equal to: 2500\n",
                ""}),
    [](const ::testing::TestParamInfo<CliCase>& test) { return std::string(test.param.name); });

// `--list` alone prints one "name<TAB>title" line per calculator; `--list <name>` prints that
// calculator's fields, and a list field's line starts with "list".
TEST(CalcToolsTest, ListsTheToolsAndTheirListFields) {
  const auto all = calc({"--list"});
  EXPECT_NE(all.out.find("statistics-average\tCalculate Average, Standard Deviation\n"), std::string::npos);
  EXPECT_NE(all.out.find("prime-list\tGenerate Prime Numbers or Verify that Number is Prime...\n"), std::string::npos);
  const auto average = calc({"--list", "statistics-average"});
  EXPECT_NE(average.out.find("list\tsamples\tSamples:\n"), std::string::npos);
}

// The first 17 characters are exactly the first eight numbers, "0" through "13", one per line.
TEST(CalcToolsTest, FibonacciListOneNumberPerLine) {
  const auto result = calc({"fibonacci-list", "first=0", "second=1"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.substr(0, 17), "0\n1\n1\n2\n3\n5\n8\n13\n");
  // rfind from size() - 2 skips the final newline and finds the one before the last line.
  EXPECT_EQ(result.out.substr(result.out.rfind('\n', result.out.size() - 2) + 1), "1100087778366101931\n");
}

TEST(CalcToolsTest, RandomListBetweenFiveAndSix) {
  // Both ends of the range are included, so only "5" and "6" may appear.
  const auto result = calc({"random-list", "count=30", "smallest=5", "largest=6"});
  EXPECT_EQ(result.status, 0);
  std::istringstream lines(result.out);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    EXPECT_TRUE(line == "5" || line == "6") << line;
    ++count;
  }
  EXPECT_EQ(count, 30);
}

// Counts the lines written and keeps the last one, holding nothing else.
class LineCounter : public std::streambuf {
 public:
  // Number of '\n' characters seen.
  std::uint64_t lines = 0;
  // The last complete line, without its newline; it is updated after every write.
  std::string last;

 protected:
  // Bulk writes from the ostream arrive here; every character is fed to take() and the whole count
  // is reported as written, so the stream never sees a failure.
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    for (std::streamsize k = 0; k < count; ++k) take(text[k]);
    last = previous_;
    return count;
  }
  // Single characters arrive here because no put area is ever set up. eof is handed back
  // unchanged, and anything else is reported as written.
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return c;
    take(static_cast<char>(c));
    last = previous_;
    return c;
  }

 private:
  // At a newline the finished line moves to previous_ and the old previous_ buffer is cleared and
  // reused. For "11\n13\n", previous_ is "11" after the first newline and "13" after the second.
  // Only two lines are ever held.
  void take(char c) {
    if (c == '\n') {
      ++lines;
      std::swap(previous_, current_);
      current_.clear();
    } else {
      current_ += c;
    }
  }

  // The line being built, up to the next newline.
  std::string current_;
  std::string previous_;
};

// Printing every prime up to 3e8 should not hold the list. The counter keeps only two lines, so
// growth in peak memory is the command's own.
TEST(CalcToolsTest, PrimeListStreamsInLittleMemory) {
  namespace memory = zentivo::tools::test_support;
  LineCounter counter;
  std::ostream out(&counter);
  std::ostringstream err;
  // The peak is reset and read before the run, so the difference below covers only the run.
  memory::resetPeakMemory();
  const std::uint64_t before = memory::peakMemoryBytes();
  EXPECT_EQ(runCalcCommand({"prime-list", "first=1", "last=3e8"}, out, err), 0) << err.str();
  EXPECT_LT(memory::peakMemoryBytes() - before, 64 * memory::kMegabyte);
  // The run must print 16252325 lines, the last being "299999977".
  EXPECT_EQ(counter.lines, 16252325u);
  EXPECT_EQ(counter.last, "299999977");
}

TEST(CalcToolsTest, PrimeListSavedAsTextAsItIsPrinted) {
  // The process id in the folder name keeps concurrent test processes apart.
  const auto folder = std::filesystem::temp_directory_path() / ("zentivo-prime-list-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // "--save" with a name that has no extension writes "p.txt".
  const auto result = calc({"prime-list", "first=999999900", "last=1000000020", "--save", (folder / "p").string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "999999929\n999999937\n1000000007\n1000000009\n");
  std::ifstream file(folder / "p.txt", std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The saved text ends each line with "\r\n" while standard output uses "\n"; both hold the same
  // numbers.
  EXPECT_EQ(saved, "999999929\r\n999999937\r\n1000000007\r\n1000000009\r\n");
  // The folder "none" does not exist, so the file cannot be created and the run exits with 1.
  const auto refused = calc({"prime-list", "first=9", "last=20", "--save", (folder / "none" / "p.txt").string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("Couldn't create the file!"), std::string::npos) << refused.err;
  std::filesystem::remove_all(folder);
}

// A million numbers is the most in general and is allowed when the range holds 32768 values.
TEST(CalcToolsTest, RandomListOfTheMostNumbers) {
  LineCounter counter;
  std::ostream out(&counter);
  std::ostringstream err;
  EXPECT_EQ(runCalcCommand({"random-list", "count=1000000", "smallest=0", "largest=32767"}, out, err), 0);
  EXPECT_EQ(counter.lines, 1000000u);
  // Two values of 32768 are kept: at most 65536 numbers, drawn in a few seconds.
  EXPECT_EQ(runCalcCommand({"random-list", "count=65537", "smallest=0", "largest=1"}, out, err), 1);
  EXPECT_EQ(err.str(),
            "A random list between these values holds at most 65536 numbers. Please correct and try again.\n"
            "(field count: How many random numbers:)\n");
}

}  // namespace
}  // namespace zentivo::cli
