/*
 * Tests for runKeysCommand. Each run takes key words and options, writes the printed tape to
 * stdout, and writes messages, reminders, the display and the memory to stderr, in that order.
 * Plain cases check the display or the whole tape. The parameterized suites compare complete
 * tapes, and the edit suite compares an edited run with a run of the corrected keys typed
 * directly. Some cases write settings files into the suite directory and remove them at the end.
 * The options case also points ZENTIVO_HOME at its own folder while it runs, so other cases never
 * read the settings it writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "apps/cli/commands.h"
#include "settings/settings_files.h"
#include "settings/suite_directory.h"

namespace zentivo::cli {
namespace {

// What one run produced: the exit status and the full text of each stream.
struct Output {
  int status;
  std::string out;
  std::string err;
};

// Gives each run its own in-memory streams, so a case sees only what that run wrote; the only
// state shared between runs is the files in the suite directory.
Output runKeys(const Arguments& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = runKeysCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// Adding mode puts the sign after the number: 10, then "+ 2", then "-" gives 10 - 2 = 8. The tape
// has one line per entry, a rule of 28 dashes and the subtotal, and memory stays empty.
TEST(KeysCommand, AddingMachineExample) {
  const Output result = runKeys({"--mode", "adding", "10", "+", "2", "-", "="});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "+  10.\n-  2.\n" + std::string(28, '-') + "\nRunning SubTotal  8\n");
  EXPECT_EQ(result.err, "display: 8\nmemory: \n");
}

// Only the tail of stderr is checked, so any message printed before the display is ignored.
// Examples: percent mode 4 gives 200 + 5% of 200 = 210; eighty sevens keep 15 digits,
// 777,777,777,777,777; an empty run shows "0.".
TEST(KeysCommand, DisplayResults) {
  struct Case {
    Arguments args;
    const char* display;
  } cases[] = {
      {{"--precision", "3", "1", "/", "3", "*", "3", "="}, "0.99"},
      {{"--percent", "4", "200", "+", "5", "%", "="}, "210"},
      {{"--percent", "1", "5", "PERC"}, "0.05"},
      {{"1.25", "SELL1", "20", "MAR1"}, "1"},
      {{"1.00", "COST2", "20", "MAR2"}, "1.25"},
      {{"1.00", "COST3", "1.25", "SELL2"}, "20"},
      {{".5", "ADD", "1", "EQU"}, "1.5"},
      {{"1234567", "POSNEG"}, "-1,234,567."},
      {{std::string(80, '7'), "="}, "777,777,777,777,777"},
      {{}, "0."},
  };
  for (const auto& c : cases) {
    const Output result = runKeys(c.args);
    EXPECT_EQ(result.status, 0);
    // ends_with rather than equality, because some cases may print messages before the display
    // line.
    EXPECT_TRUE(result.err.ends_with("display: " + std::string(c.display) + "\nmemory: \n")) << result.err;
  }
}

TEST(KeysCommand, MessagesRemindersAndMemoryGoToStderrInOrder) {
  // After the division by zero, 5 is typed and M+ stores it, so the message comes first and memory
  // then reads "5.000000 M".
  const Output divide = runKeys({"8", "/", "0", "=", "5", "M+"});
  EXPECT_EQ(divide.err, "message: You cannot divide by zero!\ndisplay: 5.\nmemory: 5.000000 M\n");

  // A second "=" in adding mode prints a second "reminder" line ahead of the display.
  const Output reminder = runKeys({"--mode", "adding", "10", "+", "2", "=", "="});
  EXPECT_EQ(reminder.err, "reminder\nreminder\ndisplay: 2.\nmemory: \n");
}

// Tax1 is 5% of 100 = 5. Tax2 has TopTax=Yes and takes 10% of 105 = 10.5, so the total is 100 + 5
// + 10.5 = 115.5.
TEST(KeysCommand, TaxTableComesFromTheSuiteDirectory) {
  ASSERT_TRUE(settings::ensureSuiteDirectory());
  const auto path = settings::suiteFile("CalculatorSetting.ini");
  {
    // Opened in binary mode so the \r\n line ends reach the file as written.
    std::ofstream file(path, std::ios::binary);
    file << "[Settings]\r\nTaxCount=2\r\n[Tax1]\r\nEnable=1\r\nName=GST\r\nRate=5\r\nTopTax=No\r\n"
            "[Tax2]\r\nEnable=1\r\nName=PST\r\nRate=10\r\nTopTax=Yes\r\n";
  }
  const Output result = runKeys({"100", "TAX"});
  EXPECT_EQ(result.out, "100.\nGST ( 5% ) TAX is:   5\nPST ( 10% ) TAX is:   10.5\n" + std::string(28, '-') +
                            "\nTotal with TAX is:   115.5\n");
  EXPECT_EQ(result.err, "display: 115.5\nmemory: \n");

  // A hand-edited count and rate neither hang nor fail.
  {
    // A count of two billion and a rate of "ten": the run must finish, and the display starts with
    // "display: 100" with no message ahead of it.
    std::ofstream file(path, std::ios::binary);
    file << "[Settings]\r\nTaxCount=2000000000\r\n[Tax1]\r\nEnable=1\r\nName=A\r\nRate=ten\r\n";
  }
  EXPECT_TRUE(runKeys({"100", "TAX"}).err.starts_with("display: 100\n"));
  // Removed so that later cases run without this tax table.
  std::filesystem::remove(path);
}

// The entry still being typed ("+  3.") ends the tape with no newline after it.
TEST(KeysCommand, LiveLineIsPrintedLast) {
  const Output result = runKeys({"12", "+", "3"});
  EXPECT_EQ(result.out, "12.\n+  3.");
}

// Numbering labels the second entry "#2", and averaging adds the count and an average line to the
// total.
TEST(KeysCommand, NumberingAndAverageOptions) {
  const Output result = runKeys({"--numbering", "--average", "10", "+", "20", "="});
  EXPECT_NE(result.out.find("#2"), std::string::npos);
  EXPECT_NE(result.out.find("count=2"), std::string::npos);
  EXPECT_NE(result.out.find("Average= "), std::string::npos);
}

// A bad word or option stops the whole run, including the keys before it. The status is
// kUsageError, stdout is empty, and no display line appears. The error text names the word
// (quoted) or the option.
TEST(KeysCommand, BadWordsRunNothing) {
  struct Case {
    Arguments args;
    const char* named;
  } cases[] = {
      {{"5", "+", "x", "="}, "'x'"},
      {{"5", "--verbose"}, "'--verbose'"},
      {{"-5"}, "'-5'"},
      {{"1.2.3"}, "'1.2.3'"},
      {{"."}, "'.'"},
      {{"add"}, "'add'"},
      {{"--mode", "abacus"}, "--mode"},
      {{"--mode"}, "--mode"},
      {{"--precision", "7"}, "--precision"},
      {{"--precision", "2x"}, "--precision"},
      {{"--percent", "5"}, "--percent"},
  };
  for (const auto& c : cases) {
    const Output result = runKeys(c.args);
    EXPECT_EQ(result.status, kUsageError);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    // No display line means no key was run.
    EXPECT_EQ(result.err.find("display:"), std::string::npos);
  }
}

TEST(KeysCommand, EveryKeyNameIsAccepted) {
  // All key names in one run; status 0 shows that each one parses, whatever the arithmetic does.
  const Output result = runKeys({"ADD",  "SUB",   "MUL",  "DIV",   "EQU",  "PERC", "POSNEG", "CE",    "C",
                                 "BACK", "DEL",   "CTRL+DEL", "ESC", "MC", "MR",   "M+",     "MS",    "TAX",
                                 "SELL1", "MAR1", "COST2", "MAR2", "COST3", "SELL2", "CLEARTAPE", "+", "-",
                                 "*",    "/",     "=",    "%"});
  EXPECT_EQ(result.status, 0) << result.err;
}

// The 23-key cycle is appended until there are at least 5000 words, which gives 218 cycles and
// 5014 words. Each cycle includes a division by zero and a 20-digit entry.
TEST(KeysCommand, ThousandsOfKeysInOneRun) {
  const Arguments cycle = {"12", "+", "7.5", "*", "%", "=", "M+", "/", "0", "=", "TAX", "POSNEG", "SELL1",
                           "3", "MAR1", "-", "=", "=", "BACK", "MR", "DEL", "CE", "99999999999999999999"};
  Arguments args;
  while (args.size() < 5000) args.insert(args.end(), cycle.begin(), cycle.end());
  const Output result = runKeys(args);
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.err.find("message: You cannot divide by zero!"), std::string::npos);
  EXPECT_NE(result.err.find("\ndisplay: "), std::string::npos);
}

// Exact stderr, so none of these may print a message. SIN of 30 gives 0.5, so angles are in
// degrees until RAD is pressed. N! of 5.7 gives 120 = 5!, so the fraction is dropped.
TEST(KeysCommand, ScientificKeysAndTypedExpressions) {
  struct Case {
    Arguments args;
    const char* display;
  } cases[] = {
      {{"(", "SIN", "3", "0", ")", ")"}, "0.5"},
      {{"0.75", "FRAC"}, "3/4"},
      {{"9", "SQRT", "+", "1", "="}, "4"},
      {{"2", "X^Y", "10", "="}, "1,024"},
      {{"5", "NCR", "2", "="}, "10"},
      {{"5.7", "N!"}, "120"},
      {{"RAD", "PI", "COS"}, "-1"},
      {{"PI"}, "3.1415926535897931"},
      {{"CONST:60400"}, "86,400.0000"},
      {{"F-E", "2", "+", "3", "="}, "5.000000e+00"},
      // Outside typing mode REG:A stores the display; inside, it types the value.
      {{"5", "REG:A", "C", "(", "REG:A", "*", "2", ")"}, "10"},
      {{"7", "X", "C", "(", "X", "+", "1", "="}, "8"},
  };
  for (const auto& c : cases) {
    const Output result = runKeys(c.args);
    EXPECT_EQ(result.status, 0);
    // The first word labels a failing case.
    EXPECT_EQ(result.err, "display: " + std::string(c.display) + "\nmemory: \n") << c.args.front();
  }
}

TEST(KeysCommand, TypedExpressionLeavesItsLineOnTheTape) {
  // Inside parentheses the keys type an expression. The closing ")" evaluates it and prints the
  // expression with its result as one tape line.
  const Output sum = runKeys({"(", "2", "+", "3", ")"});
  EXPECT_EQ(sum.out, "(2+3) = 5. \n");
  EXPECT_EQ(sum.err, "display: 5\nmemory: \n");

  // A failed expression prints its text and a mathematic error line, and the display falls back to
  // 0.
  const Output failed = runKeys({"(", "1", "/", "0", ")"});
  EXPECT_EQ(failed.out, "(1/0) \nMathematic error : Division by 0 \n");
  EXPECT_EQ(failed.err, "display: 0\nmemory: \n");
}

TEST(KeysCommand, ReciprocalOfZeroShowsTheMessage) {
  // 1/X of zero gives the same message as a division by zero, and the display keeps "0.".
  const Output result = runKeys({"0", "1/X"});
  EXPECT_EQ(result.err, "message: You cannot divide by zero!\ndisplay: 0.\nmemory: \n");
}

TEST(KeysCommand, SeedMakesRandomNumbersRepeatable) {
  // The same seed must give the same tape across two runs.
  const Arguments keys = {"--seed", "12345", "RAN", "RANGE:2", "RAN", "RANGE:3", "RAN"};
  const Output first = runKeys(keys);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.out, runKeys(keys).out);
  // More than three non-newline characters on stdout means the RAN keys printed values.
  EXPECT_EQ(first.out.size() - std::count(first.out.begin(), first.out.end(), '\n') > 3, true) << first.out;
}

// Each case is a usage error with no output. They cover a seed that is missing, negative or not a
// number, 4294967296 (one past the largest 32-bit unsigned value), register I, RANGE:4, CONST:1
// and lowercase "sin".
TEST(KeysCommand, BadSeedsAndScientificNamesRunNothing) {
  for (const Arguments& args : {Arguments{"--seed"}, Arguments{"--seed", "-1", "RAN"}, Arguments{"--seed", "x"},
                                Arguments{"--seed", "4294967296"}, Arguments{"REG:I"}, Arguments{"RANGE:4"},
                                Arguments{"CONST:1"}, Arguments{"sin"}}) {
    const Output result = runKeys(args);
    EXPECT_EQ(result.status, kUsageError) << args.back();
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.find("display:"), std::string::npos);
  }
}

TEST(KeysCommand, EveryScientificNameIsAccepted) {
  // Ends with "--seed 1", so options are accepted after the keys as well as before them.
  const Output result = runKeys({"SIN",   "COS",   "TAN",         "ASIN",   "ACOS",  "ATAN",   "LOG",  "LN",
                                 "SQRT",  "ABS",   "CEIL",        "FLOOR",  "X^2",   "X^3",    "XSQRT3", "E^X",
                                 "10^X",  "1/X",   "N!",          "X^Y",    "MOD",   "NPR",    "NCR",  "XSQRTY",
                                 "PI",    "E",     "ANS",         "X",      "Y",     "REG:A",  "REG:H", "F-E",
                                 "FRAC",  "RAN",   "RANGE:1",     "RANGE:2", "RANGE:3", "CONST:60000", "CONST:60406",
                                 "DEG",   "RAD",   "GRAD",        "(",      ")",     "--seed", "1"});
  EXPECT_EQ(result.status, 0) << result.err;
}

TEST(KeysCommand, OptionsComeFromTheSuiteDirectoryUnlessGiven) {
  // A folder of its own: the other cases of this program run beside it and must not
  // read the options written here.
  const std::string outer = std::getenv("ZENTIVO_HOME");
  // The new home lies under the current ZENTIVO_HOME.
  const std::string home = outer + "/options-from-suite";
  ::setenv("ZENTIVO_HOME", home.c_str(), 1);
  // The deleter runs when this scope ends, even on an early return from an ASSERT, so ZENTIVO_HOME
  // is restored after every outcome.
  const std::shared_ptr<void> restore(nullptr, [&outer](void*) { ::setenv("ZENTIVO_HOME", outer.c_str(), 1); });
  ASSERT_TRUE(settings::ensureSuiteDirectory());
  {
    // The profile turns on the adding machine (Emulate=1) and sets percent mode 4. The calculator
    // file sets precision 3. An option given on the command line overrides either file.
    std::ofstream profile(settings::profilePath(), std::ios::binary);
    profile << "[Options]\r\nEmulate=1\r\nPercent=4\r\n";
    std::ofstream calculator(settings::calculatorSettingPath(), std::ios::binary);
    calculator << "[Settings]\r\nDecimPrecision=3\r\n";
  }
  struct Case {
    Arguments args;
    const char* display;
  } cases[] = {
      {{"1", "/", "3", "*", "3", "="}, "0.99"},
      {{"--precision", "0", "1", "/", "3", "*", "3", "="}, "0.999999"},
      // Adding machine from the profile: the sign belongs to the number.
      {{"10", "+", "2", "-", "="}, "8.00"},
      {{"--mode", "calculator", "10", "+", "2", "-", "="}, "12.00"},
      // Percent mode 4 from the profile: x + y% of x.
      {{"--precision", "0", "--mode", "calculator", "200", "+", "5", "%", "="}, "210"},
  };
  for (const auto& c : cases) {
    const Output result = runKeys(c.args);
    EXPECT_EQ(result.err, "display: " + std::string(c.display) + "\nmemory: \n") << c.args.front();
  }
  // Removed while ZENTIVO_HOME still points at this case's folder; the restore runs after these
  // lines.
  std::filesystem::remove(settings::profilePath());
  std::filesystem::remove(settings::calculatorSettingPath());
}

}  // namespace
}  // namespace zentivo::cli

namespace zentivo::cli {
namespace {

// The sequences a new user tried; each names a text the tape (or the display) must show
// and one it must not.
struct NewUserRun {
  // Test name; the instantiation's name function returns it, so it must be a valid, unique name.
  const char* name;
  Arguments args;
  // Text that must appear in stdout and stderr joined together.
  std::string shows;
  // Text that must not appear anywhere in that joined output.
  std::string neverShows;
};

class NewUserKeys : public ::testing::TestWithParam<NewUserRun> {};

// Searches stdout and stderr joined, so a case can check either the tape or the display.
TEST_P(NewUserKeys, PrintWhatTheKeysMean) {
  const auto result = runKeys(GetParam().args);
  EXPECT_EQ(result.status, 0);
  const std::string all = result.out + result.err;
  EXPECT_NE(all.find(GetParam().shows), std::string::npos) << all;
  EXPECT_EQ(all.find(GetParam().neverShows), std::string::npos) << all;
}

// MemoryPlusEndsTheEntry: 50 M+ then 20 M+ leaves 70. "5,070" would mean the 20 had been joined to
// the 50 as one entry.
INSTANTIATE_TEST_SUITE_P(
    Issues, NewUserKeys,
    ::testing::Values(
        NewUserRun{"MemoryPlusEndsTheEntry", {"50", "M+", "20", "M+", "MR"}, "display: 70\n", "5,070"},
        NewUserRun{"AddingMachineCountsTheNumbers",
                   {"--mode", "adding", "--numbering", "--average", "200", "+", "5", "+", "="},
                   "count=2", "#3"},
        NewUserRun{"ClearKeepsARegisterLine", {"7", "REG:A", "C"}, " A = 7\nClear", "message"},
        NewUserRun{"SellPairKeepsThePlusLine", {"5", "+", "3", "SELL1", "20", "MAR1"}, "+  3.\n", "\n3.\n"},
        NewUserRun{"CostPairAfterAResultPrintsNoExtraLine", {"5", "=", "COST2", "20", "MAR2"},
                   "\n\nCost Price is 5, Margin(%) is:  20.\n", "\n5\n"},
        NewUserRun{"ClearEntryIsNumbered", {"--numbering", "5", "CE"}, "#1                   0.", "\n0\n"},
        NewUserRun{"PercentModeOneKeepsTheMark", {"--mode", "adding", "--percent", "1", "100", "-", "5", "%", "="},
                   "-  0.05\n", "\n0.05\n"},
        NewUserRun{"InfiniteResultIsRefused", {"100", "COST2", "100", "MAR2"},
                   "message: The result is too large or not a number!", "inf"}),
    [](const ::testing::TestParamInfo<NewUserRun>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace zentivo::cli

namespace zentivo::cli {
namespace {

// The tape file has the stdout lines with \r\n ends. The ".keys" file beside it has a header line
// and then one key per line: the digits of 12 one by one, and "+" and "=" recorded as ADD and EQU.
TEST(KeysCommand, TapeOutWritesTheTapeAsSaveTapeDoes) {
  ASSERT_TRUE(settings::ensureSuiteDirectory());
  const auto path = settings::suiteFile("keys-tape.txt");
  // Removed first, so the check reads only this run's file.
  std::filesystem::remove(path);
  const auto result = runKeys({"--tape-out", path.string(), "12", "+", "3", "="});
  EXPECT_EQ(result.status, 0);
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(bytes.str(), "12.\r\n+  3.\r\n" + std::string(28, '-') + "\r\nRunning SubTotal  15\r\n");
  // The run's keys beside it, as Save Tape writes them.
  std::ifstream keys(path.string() + ".keys", std::ios::binary);
  std::ostringstream keysBytes;
  keysBytes << keys.rdbuf();
  EXPECT_TRUE(keysBytes.str().starts_with("zentivo tape keys 1\r\n")) << keysBytes.str();
  EXPECT_TRUE(keysBytes.str().ends_with("\r\nkeys\r\n1\r\n2\r\nADD\r\n3\r\nEQU\r\n")) << keysBytes.str();
}

TEST(KeysCommand, TapeOutThatCannotBeWrittenFails) {
  // A path that cannot be written gives status 1 and a "cannot be saved" message; a --tape-out
  // with no path is a usage error.
  const auto result = runKeys({"--tape-out", "/nonexistent-folder/tape.txt", "1"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("cannot be saved"), std::string::npos) << result.err;
  EXPECT_EQ(runKeys({"1", "--tape-out"}).status, kUsageError);
}

}  // namespace
}  // namespace zentivo::cli

namespace zentivo::cli {
namespace {

// The item counter, C, CE, the memory keys and percent mode 4 on the adding machine: the
// whole tape and the display after each sequence.
struct TapeRun {
  // Test name, returned by the name function.
  const char* name;
  Arguments args;
  // The complete stdout expected.
  std::string tape;
  // The complete stderr expected, usually built with shown().
  std::string err;
};

class KeysTape : public ::testing::TestWithParam<TapeRun> {};

TEST_P(KeysTape, PrintsAndShows) {
  const auto result = runKeys(GetParam().args);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, GetParam().tape);
  EXPECT_EQ(result.err, GetParam().err);
}

// Builds the expected stderr for a run with no messages; memory defaults to empty.
std::string shown(const std::string& display, const std::string& memory = {}) {
  return "display: " + display + "\nmemory: " + memory + "\n";
}

// markAndValue must be at most 21 characters, or the unsigned subtraction wraps. For example,
// numbered(1, "+  3.") gives "#1", then 16 spaces, then "+  3.".
std::string numbered(int item, const std::string& markAndValue) {
  return "#" + std::to_string(item) + std::string(21 - markAndValue.size(), ' ') + markAndValue;
}

// The 28-dash rule printed above each total.
const std::string kDashes(28, '-');

// Worked totals: 200 and 5 average 205 / 2 = 102.5. In percent mode 4, 5% of 200 is 10, so "+"
// gives 200 + 10 + 3 = 213 over 3 counted items, and "-" gives 200 - 10 = 190.
INSTANTIATE_TEST_SUITE_P(
    EngineFaults, KeysTape,
    ::testing::Values(
        TapeRun{"ClearTapeWhileTypingCountsTheNextNumber",
                {"--mode", "adding", "--numbering", "--average", "5", "CLEARTAPE", "3", "+", "="},
                numbered(1, "+  3.") + "\n" + kDashes + "\nRunning SubTotal  count=1" + std::string(20, ' ') +
                    "3\nAverage=" + std::string(19, ' ') + "3\n",
                shown("3")},
        TapeRun{"ClearDoesNotCountTheEmptyEntry",
                {"--mode", "adding", "--numbering", "--average", "9", "+", "C", "+", "200", "+", "5", "+", "="},
                numbered(1, "+  9.") + "\n\nClear   0\n" + numbered(1, "+  200.") + "\n" + numbered(2, "+  5.") +
                    "\n" + kDashes + "\nRunning SubTotal  count=2" + std::string(18, ' ') + "205\nAverage=" +
                    std::string(15, ' ') + "102.5\n",
                shown("205")},
        TapeRun{"NoAverageWithoutANumber",
                {"--mode", "adding", "--average", "9", "C", "="},
                "\nClear   0\n" + kDashes + "\nRunning SubTotal  0\n",
                shown("0")},
        TapeRun{"SignKeyAfterPercentAddsTheAmount",
                {"--mode", "adding", "--percent", "4", "--numbering", "200", "+", "5", "%", "+", "3", "+", "="},
                numbered(1, "+  200.") + "\n" + numbered(2, "5.") + "%\n" + numbered(2, "+  10") + "\n" +
                    numbered(3, "+  3.") + "\n" + kDashes + "\nRunning SubTotal  count=3" + std::string(18, ' ') +
                    "213\n",
                shown("213")},
        TapeRun{"MinusKeyAfterPercentSubtractsTheAmount",
                {"--mode", "adding", "--percent", "4", "200", "+", "5", "%", "-", "="},
                "+  200.\n5.%\n-  10\n" + kDashes + "\nRunning SubTotal  190\n",
                shown("190")},
        TapeRun{"MemoryKeyWithoutANumberKeepsTheDisplay", {"5", "+", "M+"}, "5.\nM+   5\n",
                shown("5", "5.000000 M")},
        TapeRun{"MemoryKeyWithoutANumberGivesNoNumber",
                {"--mode", "spreadsheet", "--numbering", "MS", "-", "SUB", "7660"},
                "M-   " + numbered(1, "0.") + "\n" + numbered(2, "-  7,660."),
                shown("7,660.")},
        TapeRun{"ClearKeepsThePercentModeOneLine",
                {"--percent", "1", "200", "*", "5", "%", "C"},
                "200.\n*  0.05\nClear   0\n",
                shown("0.")},
        TapeRun{"NumberAfterClearEntryStartsANewCalculation",
                {"--numbering", "--average", "5", "+", "3", "=", "POSNEG", "CE", "7", "="},
                numbered(1, "5.") + "\n" + numbered(2, "+  3.") + "\n" + kDashes + "\nRunning SubTotal  count=2" +
                    std::string(20, ' ') + "8\nAverage=" + std::string(19, ' ') + "4\n7.\n" + kDashes +
                    "\nRunning SubTotal  count=1" + std::string(20, ' ') + "7\nAverage=" + std::string(19, ' ') +
                    "7\n",
                shown("7")},
        TapeRun{"NumberAfterClearEntryDropsTheOldAccumulator",
                {"--percent", "3", "7", "*", "3", "TAX", "CE", "5", "%", "="},
                "7.\n*  3.\n" + kDashes + "\nTotal with TAX is:   3\n5.\n" + kDashes + "\nRunning SubTotal  5\n",
                shown("5")},
        TapeRun{"NumberAfterClearEntryTakesItsLine", {"--numbering", "5", "CE", "7"}, numbered(1, "7."),
                shown("7.")}),
    [](const ::testing::TestParamInfo<TapeRun>& testCase) { return std::string(testCase.param.name); });

// --change, --delete, --insert and --mark replay the run: the tape and display are those
// of typing the corrected keys, with the corrected line marked.
struct EditRun {
  const char* name;
  // A run ending in --change, --delete, --insert or --mark.
  Arguments edited;
  // The same run typed with the correction already made.
  Arguments typed;
};

class KeysEdits : public ::testing::TestWithParam<EditRun> {};

std::string withoutMarks(std::string text) {
  const std::string mark = " \u2039";
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.erase(at, mark.size());
  return text;
}

TEST_P(KeysEdits, GiveTheTapeOfTypingTheCorrectedKeys) {
  const Output edited = runKeys(GetParam().edited);
  const Output typed = runKeys(GetParam().typed);
  EXPECT_EQ(edited.status, 0) << edited.err;
  EXPECT_EQ(withoutMarks(edited.out), typed.out);
  // The keys' own messages came as they were pressed; the display is the corrected one.
  EXPECT_TRUE(edited.err.ends_with(typed.err)) << edited.err;
}

// Entries are counted from 1. "--insert 2=20" puts 20 before the second entry with the "+" mark;
// "--mark 2=-" swaps the second entry's operation; two changes to the same entry apply in order,
// so the last one wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeysEdits,
    ::testing::Values(
        EditRun{"Change", {"10", "+", "20", "+", "30", "=", "=", "--change", "2=25"}, {"10", "+", "25", "+", "30", "=", "="}},
        EditRun{"ChangeTwiceInOrder",
                {"--numbering", "--average", "10", "+", "20", "=", "--change", "1=1", "--change", "1=2.5"},
                {"--numbering", "--average", "2.5", "+", "20", "="}},
        EditRun{"ChangeToNegative", {"10", "+", "20", "=", "--change", "2=-5"}, {"10", "+", "5", "POSNEG", "="}},
        EditRun{"AddingMachine", {"--mode", "adding", "10", "+", "2", "-", "=", "--change", "2=3"},
                {"--mode", "adding", "10", "+", "3", "-", "="}},
        EditRun{"PercentMode4", {"--percent", "4", "200", "+", "5", "%", "=", "--change", "1=300"},
                {"--percent", "4", "300", "+", "5", "%", "="}},
        EditRun{"Delete", {"10", "+", "20", "+", "30", "=", "--delete", "2"}, {"10", "+", "30", "="}},
        EditRun{"Insert", {"10", "+", "30", "=", "--insert", "2=20"}, {"10", "+", "20", "+", "30", "="}},
        EditRun{"Mark", {"10", "+", "20", "+", "30", "=", "--mark", "2=-"}, {"10", "-", "20", "+", "30", "="}},
        EditRun{"FixesADivisionByZero", {"8", "/", "0", "=", "--change", "2=2"}, {"8", "/", "2", "="}}),
    [](const ::testing::TestParamInfo<EditRun>& testCase) { return std::string(testCase.param.name); });

TEST(KeysCommand, TheCorrectedLineIsMarked) {
  const Output result = runKeys({"10", "+", "20", "=", "--change", "2=25"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "10.\n+  25. \u2039\n" + std::string(28, '-') + "\nRunning SubTotal  35\n");
  EXPECT_EQ(result.err, "display: 35\nmemory: \n");
}

// A refused edit leaves the original run's tape and display unchanged. The status is 1, and the
// message, prefixed with the option and its argument, comes before the display.
TEST(KeysCommand, ARefusedEditChangesNothingAndFails) {
  struct Case {
    Arguments args;
    const char* says;
  } cases[] = {
      {{"10", "/", "5", "=", "--change", "2=0"}, "zentivo keys: --change 2=0: You cannot divide by zero!\n"},
      {{"10", "/", "5", "=", "--delete", "3"}, "zentivo keys: --delete 3: There is no entered number 3 in this run (it has 2).\n"},
      {{"10", "/", "5", "=", "--change", "1=1e5"}, "zentivo keys: --change 1=1e5: \"1e5\" is not a figure the keypad can type.\n"},
      {{"10", "/", "5", "=", "--mark", "1=+"}, "zentivo keys: --mark 1=+: Entered number 1 has no operation mark to change.\n"},
  };
  for (const auto& c : cases) {
    const Output result = runKeys(c.args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "10.\n/  5.\n" + std::string(28, '-') + "\nRunning SubTotal  2\n");
    EXPECT_EQ(result.err, std::string(c.says) + "display: 2\nmemory: \n");
  }
}

TEST(KeysCommand, FiguresAreCountedFromTheLastKeyThatCannotBeReplayed) {
  // RAN gives a value from outside the key list: the run, and its count, start after it.
  const Output edited = runKeys({"--seed", "5", "10", "+", "RAN", "+", "3", "=", "--change", "1=4"});
  const Output typed = runKeys({"--seed", "5", "10", "+", "RAN", "+", "4", "="});
  EXPECT_EQ(edited.status, 0) << edited.err;
  EXPECT_EQ(withoutMarks(edited.out), typed.out);
  EXPECT_EQ(edited.err, typed.err);

  const Output before = runKeys({"--seed", "5", "10", "+", "RAN", "+", "3", "=", "--change", "2=4"});
  EXPECT_EQ(before.status, 1);
  EXPECT_NE(before.err.find("There is no entered number 2 in this run (it has 1)."), std::string::npos) << before.err;
}

TEST(KeysCommand, BadEditOptionsAreUsageErrors) {
  // Each case is a usage error whose message names the option. Bad cases include index 0, a
  // missing value, an index that is not a number, and a mark other than an operation sign.
  const Arguments bad[] = {{"5", "--change"},      {"5", "--change", "1"},  {"5", "--change", "0=3"},
                           {"5", "--change", "x=3"}, {"5", "--change", "1="}, {"5", "--delete", "one"},
                           {"5", "--insert", "=4"},  {"5", "--mark", "1=%"},  {"5", "--mark", "1=plus"}};
  for (const auto& args : bad) {
    const Output result = runKeys(args);
    EXPECT_EQ(result.status, kUsageError) << args[1];
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(args[1]), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace zentivo::cli
