// Sequences a new user runs into: memory keys ending the entry, the adding machine's
// item count, printed lines that C must keep, results that are not numbers, and the
// tape lines of the price pairs, CE and percent mode 1.
#include <gtest/gtest.h>

#include <optional>

#include "core/calculator_texts.h"
#include "core/engine.h"
#include "core/pasted_number.h"
#include "core/tests/key_sequence.h"
#include "core/tests/recording_host.h"

namespace zentivo::core {
namespace {

using testing::pressKeys;
using testing::RecordingHost;

// Pins down engine behaviour for sequences that mix memory keys, clearing, price pairs, percent
// and non-finite results with ordinary arithmetic, and checks the conversion of clipboard text
// into an entry. Most tests press keys on an engine built with a RecordingHost and an empty tax
// table, then compare the display, registers, memory or exact tape text. The parameterized suites
// name each case from its name field. The paste suite calls pastedEntryText directly, and a
// separate test feeds accepted text through enterTypedNumber. The last two tests follow percent
// mode 4 on an adding machine and on a calculator.
TaxTable noTaxes() { return {}; }

constexpr auto kCalculator = EmulationMode::Calculator;
constexpr auto kAdding = EmulationMode::AddingMachine;
constexpr auto kSpreadsheet = EmulationMode::Spreadsheet;

// The 28-dash rule printed on the tape before a result line.
std::string dashes() { return std::string(28, '-'); }

TEST(MemoryKeys, EndTheEntryInEveryMode) {
  for (const auto mode : {kCalculator, kAdding, kSpreadsheet}) {
    RecordingHost host;
    CalculatorEngine engine(host, {.emulation = mode}, noTaxes);
    // M+ ends each number, so 50 and 20 are separate entries adding up to 70 in memory, and MR
    // shows 70 in every mode.
    pressKeys(engine, "50 M+ 20 M+ MR");
    EXPECT_EQ(engine.memory(), 70) << static_cast<int>(mode);
    EXPECT_EQ(engine.display(), "70") << static_cast<int>(mode);
    // MS takes the 8 from the cleared memory, leaving -8, and the 3 typed after it starts a new
    // entry.
    pressKeys(engine, "MC 8 MS 3");
    EXPECT_EQ(engine.entry(), "3.") << static_cast<int>(mode);
    EXPECT_EQ(engine.memory(), -8) << static_cast<int>(mode);
  }
}

TEST(MemoryKeys, TheStoredNumberStillFeedsTheNextOperator) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  // The 50 ended by M+ is still the first operand: 50 + 20 = 70.
  pressKeys(engine, "50 M+ + 20 =");
  EXPECT_EQ(engine.display(), "70");
  // The 5 that M+ ends after + is still the second operand: 10 + 5 = 15.
  pressKeys(engine, "C 10 + 5 M+ =");
  EXPECT_EQ(engine.display(), "15");
}

// A named key sequence together with the count text its tape must contain.
struct CountCase {
  const char* name;
  const char* keys;
  const char* countLine;
};

class AddingMachineCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(AddingMachineCount, CountsTheNumbersEntered) {
  RecordingHost host;
  // Numbering and averages are on so that the tape prints a count with the result; the tax source
  // here is an inline lambda returning an empty table.
  CalculatorEngine engine(host, {.emulation = kAdding, .numbering = true, .average = true},
                          [] { return TaxTable{}; });
  pressKeys(engine, GetParam().keys);
  EXPECT_NE(engine.tape().text().find(GetParam().countLine), std::string::npos) << engine.tape().text();
}

// Apart from AtStart, each case first leaves a number after a restart (C, CLEARTAPE, TAX, a margin
// pair or a total). Each must then count only the two numbers of 200 + 5.
INSTANTIATE_TEST_SUITE_P(
    AfterEveryRestart, AddingMachineCount,
    ::testing::Values(CountCase{"AtStart", "200 + 5 + =", "count=2"},
                      CountCase{"AfterClear", "9 + C 200 + 5 + =", "count=2"},
                      CountCase{"AfterClearTape", "9 + CLEARTAPE 200 + 5 + =", "count=2"},
                      CountCase{"AfterTax", "9 TAX 200 + 5 + =", "count=2"},
                      CountCase{"AfterMargin", "5 SELL1 20 MAR1 200 + 5 + =", "count=2"},
                      CountCase{"AfterATotal", "1 + = = 200 + 5 + =", "count=2"}),
    [](const ::testing::TestParamInfo<CountCase>& testCase) { return std::string(testCase.param.name); });

TEST(AddingMachineCount, NumbersTheFirstItemOne) {
  RecordingHost host;
  CalculatorEngine engine(host, {.emulation = kAdding, .numbering = true, .average = true}, noTaxes);
  // Only #1 and #2 are printed, and the average is (200 + 5) / 2 = 102.5.
  pressKeys(engine, "200 + 5 + =");
  const std::string& text = engine.tape().text();
  EXPECT_TRUE(text.starts_with("#1")) << text;
  EXPECT_NE(text.find("#2"), std::string::npos) << text;
  EXPECT_EQ(text.find("#3"), std::string::npos) << text;
  EXPECT_NE(text.find("Average= "), std::string::npos);
  EXPECT_TRUE(text.ends_with(" 102.5\r\n")) << text;
}

TEST(ClearKey, KeepsALinePrintedByAKey) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  pressKeys(engine, "7 MR");
  // The live line is replaced with a raw text line, as a key that prints its own line would leave
  // it.
  engine.tape().replaceLiveLine({.value = " A = 7", .raw = true}, engine.tapeContext());
  engine.setEntryText("7", true);  // what a register key leaves behind
  pressKeys(engine, "C");
  // C must keep that printed line on the tape, directly above its Clear line.
  EXPECT_NE(engine.tape().text().find(" A = 7\r\nClear   0"), std::string::npos) << engine.tape().text();
  // A number being typed is taken off as before.
  pressKeys(engine, "12 + 3 C");
  // For a typed number, C does remove the "+  3." live line.
  EXPECT_EQ(engine.tape().text().find("+  3."), std::string::npos) << engine.tape().text();
}

// The keys are a std::string so that a generated sequence such as the long product fits.
struct NotANumberCase {
  const char* name;
  std::string keys;
};

// Twenty-one factors of about 1e15: the last multiplication leaves the double range.
std::string overflowingProduct() {
  std::string keys = "999999999999999";
  // (1e15)^21 is about 1e315, beyond the largest double, about 1.8e308.
  for (int i = 0; i < 20; ++i) keys += " * 999999999999999";
  return keys + " =";
}

class NotANumberResult : public ::testing::TestWithParam<NotANumberCase> {};

TEST_P(NotANumberResult, ShowsTheErrorAndKeepsTotalsAndMemory) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  // Memory ends at 3 + 7 = 10 and the total at 15. These register values are captured before the
  // faulty keys so each can be compared afterwards.
  pressKeys(engine, "3 M+ 10 + 5 = 7 M+");
  const double total = engine.totalRegister();
  const double grandTotal = engine.grandTotalRegister();
  const double memory = engine.memory();
  pressKeys(engine, GetParam().keys);
  // Exactly one not-a-number message is raised, and no register changes.
  ASSERT_EQ(host.messages, std::vector<std::string>{std::string(texts::kResultNotANumber)});
  EXPECT_EQ(engine.totalRegister(), total);
  EXPECT_EQ(engine.grandTotalRegister(), grandTotal);
  EXPECT_EQ(engine.memory(), memory);
  // Neither the display nor the tape may show inf or nan; the display check rejects any n or i
  // character.
  EXPECT_EQ(engine.display().find_first_of("ni"), std::string::npos) << engine.display();
  EXPECT_EQ(engine.tape().text().find("inf"), std::string::npos) << engine.tape().text();
  EXPECT_EQ(engine.tape().text().find("nan"), std::string::npos) << engine.tape().text();
}

// A selling price is cost / (1 - margin/100), as 5 / 0.8 = 6.25 in the tape cases below shows, so
// cost 100 with margin 100% divides by zero.
INSTANTIATE_TEST_SUITE_P(
    Keys, NotANumberResult,
    ::testing::Values(NotANumberCase{"Overflow", overflowingProduct()},
                      NotANumberCase{"HundredPercentMargin", "100 COST2 100 MAR2"}),
    [](const ::testing::TestParamInfo<NotANumberCase>& testCase) { return std::string(testCase.param.name); });

TEST(NotANumberResult, PowerAndRootOfANegativeNumber) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  pressKeys(engine, "8 + 2 =");
  pressKeys(engine, "8 POSNEG");
  engine.pressOperator(PendingOp::Root);
  pressKeys(engine, "2 =");
  // Root 2 of -8 has no real value: one message is raised, the display keeps -8 and the total
  // register keeps the earlier 10.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(engine.display(), "-8");
  EXPECT_EQ(engine.totalRegister(), 10);
  pressKeys(engine, "+ 1 =");
  // The -8 stays as the accumulator: -8 + 1 = -7.
  EXPECT_EQ(engine.display(), "-7");
}

// A named settings set and key sequence with the whole tape text expected after it.
struct TapeCase {
  const char* name;
  EngineSettings settings;
  const char* keys;
  std::string tape;
};

class TapeLines : public ::testing::TestWithParam<TapeCase> {};

TEST_P(TapeLines, AreWritten) {
  RecordingHost host;
  CalculatorEngine engine(host, GetParam().settings, noTaxes);
  pressKeys(engine, GetParam().keys);
  EXPECT_EQ(engine.tape().text(), GetParam().tape);
}

// SELL1 20 MAR1 on a price of 3 gives cost 3 × (1 - 0.2) = 2.4. COST2 20 MAR2 on the result 5
// gives 5 / 0.8 = 6.25. CE under numbering leaves "0." numbered #1, and the 7 typed after CE takes
// the #2 place. Percent mode 1 turns 5 % into 0.05 on the adding machine's line.
INSTANTIATE_TEST_SUITE_P(
    PricePairsClearEntryAndPercent, TapeLines,
    ::testing::Values(
        TapeCase{"SellPairKeepsTheTypedLine", {}, "5 + 3 SELL1 20 MAR1",
                 "5.\r\n+  3.\r\nSelling Price is 3., Margin(%) is:  20.\r\n" + dashes() +
                     "\r\nCost Price is:  2.4\r\n"},
        TapeCase{"CostPairAfterAResult", {}, "5 = COST2 20 MAR2",
                 "5.\r\n" + dashes() + "\r\nRunning SubTotal  5\r\n\r\nCost Price is 5, Margin(%) is:  20.\r\n" +
                     dashes() + "\r\nSelling Price should be:  6.25\r\n"},
        TapeCase{"ClearEntryNumbersTheEmptyEntry", {.numbering = true}, "5 CE",
                 "#1" + std::string(19, ' ') + "0."},
        TapeCase{"ClearEntryThenANumberKeepsItsPlace", {.numbering = true}, "3 + 5 CE 7",
                 "#1" + std::string(19, ' ') + "3.\r\n#2" + std::string(16, ' ') + "+  7."},
        TapeCase{"PercentModeOneKeepsTheMark", {.emulation = kAdding, .percentMode = 1}, "100 - 5 %",
                 "-  100.\r\n-  0.05"}),
    [](const ::testing::TestParamInfo<TapeCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace zentivo::core

namespace zentivo::core {
namespace {

// Clipboard text and the entry text it should become; nullopt means the paste is refused.
struct PasteCase {
  const char* name;
  const char* clipboard;
  std::optional<std::string> entry;
};

class PastedNumber : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedNumber, BecomesAnEntryOrIsRefused) { EXPECT_EQ(pastedEntryText(GetParam().clipboard), GetParam().entry); }

// Accepted text loses its separators and blanks, gets a trailing point if it is an integer and a
// leading zero before a bare point, and loses any leading zeros. Words, a second point, empty or
// sign-only text, exponents and seventeen digits are all refused.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, PastedNumber,
    ::testing::Values(PasteCase{"Integer", "1234", "1234."}, PasteCase{"Separators", "1,234,567.25", "1234567.25"},
                      PasteCase{"Blanks", " 12 345\n", "12345."}, PasteCase{"Negative", "-3.5", "-3.5"},
                      PasteCase{"LeadingPoint", ".5", "0.5"}, PasteCase{"LeadingZeros", "007", "7."},
                      PasteCase{"Words", "Invoice 42", std::nullopt}, PasteCase{"TwoPoints", "1.2.3", std::nullopt},
                      PasteCase{"Empty", "", std::nullopt}, PasteCase{"OnlyASign", "-", std::nullopt},
                      PasteCase{"Exponent", "1e5", std::nullopt},
                      PasteCase{"TooLong", "12345678901234567", std::nullopt}),
    [](const ::testing::TestParamInfo<PasteCase>& testCase) { return std::string(testCase.param.name); });

TEST(PastedNumber, IsTypedIntoTheCalculation) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  pressKeys(engine, "10 +");
  // The pasted 1234. becomes the second operand, grouped on the display and on the live line.
  engine.enterTypedNumber("1234.");
  EXPECT_EQ(engine.display(), "1,234.");
  EXPECT_EQ(engine.tape().liveLine(), "+  1,234.");
  // The trailing point of an integer entry does not stop typing, so 5 makes 12345 and 10 + 12345 =
  // 12,355.
  pressKeys(engine, "5 =");
  EXPECT_EQ(engine.display(), "12,355");
}

}  // namespace
}  // namespace zentivo::core

namespace zentivo::core {
namespace {

// Percent mode 4 on an adding machine: the percent line stays on the tape when the
// next number is typed, and the numbering goes on by one.
TEST(PercentOnAnAddingMachine, LineStaysAndTheSignKeyAddsThePercent) {
  RecordingHost host;
  CalculatorEngine engine(host, {.emulation = kAdding, .percentMode = 4, .numbering = true}, noTaxes);
  // 200 + 5 % shows 10 on the live line, and the = with no sign after it brings the reminder
  // instead of a result.
  pressKeys(engine, "200 + 5 % =");
  EXPECT_EQ(host.reminders.size(), 1u);  // the sign is still to come
  // The + then adds that percent and the 3 follows as a new item: 200 + 10 + 3 = 213, numbered
  // only up to #3.
  pressKeys(engine, "+ 3 + =");
  const std::string& text = engine.tape().text();
  EXPECT_NE(text.find("5.%\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("#3"), std::string::npos) << text;
  EXPECT_EQ(text.find("#4"), std::string::npos) << text;
  EXPECT_EQ(engine.display(), "213");
}

TEST(PercentOnACalculator, TheNextNumberStartsItsOwnLine) {
  RecordingHost host;
  CalculatorEngine engine(host, {.percentMode = 4}, noTaxes);
  pressKeys(engine, "200 + 5 % =");
  // On a calculator, = applies the percent: 200 + 10 = 210.
  EXPECT_EQ(engine.display(), "210");
  CalculatorEngine typed(host, {.percentMode = 4}, noTaxes);
  pressKeys(typed, "200 + 5 % 3");
  // A digit typed after the percent commits the "+  5.%" line and starts the 3 on a new one.
  EXPECT_NE(typed.tape().text().find("+  5.%\r\n"), std::string::npos) << typed.tape().text();
}

}  // namespace
}  // namespace zentivo::core
