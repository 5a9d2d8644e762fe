// Operators, equals, percent and the two-operand codes of the keystroke engine.
#include <gtest/gtest.h>

#include <cmath>

#include "core/arrangements.h"
#include "core/calculator_texts.h"
#include "core/engine.h"
#include "core/tests/key_sequence.h"
#include "core/tests/recording_host.h"

namespace zentivo::core {
namespace {

using testing::pressKeys;
using testing::RecordingHost;

// Drives a CalculatorEngine through key sequences and checks its display, tape text, registers and
// host messages after operators, equals, percent and the two-operand codes. Each test builds its
// own RecordingHost and engine. Settings are given by designated initializers, and the tax source
// returns an empty table. pressKeys turns a spaced key string into presses, while pressOperator
// injects the two-operand codes that have no key name. The host records messages and reminders, so
// a test can assert that a sequence raised no dialog. The Arrangements test calls permutations and
// combinations directly to check their behaviour at extreme arguments.
TaxTable noTaxes() { return {}; }

// One row of the table test: the emulation, precision code and percent mode, the keys pressed, and
// the exact display expected afterwards, grouping commas and trailing point included.
struct DisplayCase {
  EmulationMode mode;
  int precision;
  int percent;
  const char* keys;
  const char* display;
};

TEST(EngineOperators, KeySequencesShowTheirResult) {
  constexpr auto calc = EmulationMode::Calculator;
  constexpr auto adding = EmulationMode::AddingMachine;
  // The emulations differ on subtraction. On an adding machine "10 + 2 - =" gives 8, because -
  // takes the 2 off, while on a calculator - only becomes the pending operator and the result is
  // 12. The percent rows cover modes 0 to 4. In mode 4, 200 + 5 % = adds 5% of 200, giving 210.
  // Mode 0 acts only on x * y and otherwise leaves the entry as "5.".
  const DisplayCase cases[] = {
      {adding, 0, 0, "10 + 2 - =", "8"},
      {calc, 0, 0, "10 + 2 -", "12"},
      {calc, 0, 0, "10 + 2 - =", "12"},  // subtracts the empty entry
      {calc, 0, 0, "5 + +", "10"},
      {calc, 0, 0, "5 + + =", "10"},
      {calc, 0, 0, "5 * =", "5"},
      {calc, 0, 0, "5 / =", "5"},
      {calc, 3, 0, "1 / 3 * 3 =", "0.99"},  // the chain is rounded to the display
      {calc, 0, 0, "2 / 8 =", "0.25"},
      {calc, 0, 0, "1 / 3 =", "0.333333"},
      {calc, 0, 0, "1000000 * 3 =", "3,000,000"},
      {calc, 3, 0, "1234.5 =", "1,234.50"},
      {calc, 1, 0, "2.5 =", "2"},
      {calc, 0, 0, "1000 POSNEG =", "-1,000"},
      {calc, 0, 0, "2 + 3 * 4 =", "20"},  // left to right
      {calc, 0, 0, "2 * 3 = 4 + 1 =", "5"},  // a digit after a result starts anew
      {adding, 0, 0, "2 + 3 + = 4 + =", "9"},  // the adding machine keeps the total
      {adding, 0, 0, "10 + 4 - =", "6"},
      {calc, 0, 4, "200 + 5 % =", "210"},
      {calc, 0, 4, "100 + 100 + 5 % =", "210"},  // y% of the chain so far, added to it
      {calc, 0, 0, "200 * 5 %", "10"},
      {calc, 0, 0, "200 + 5 %", "5."},  // mode 0 needs x * y
      {calc, 0, 1, "5 %", "0.05"},
      {calc, 0, 1, "200 * 5 % =", "10"},
      {calc, 0, 2, "200 = * 5 % =", "10"},
      {calc, 0, 3, "200 = 5 % =", "10"},
      {calc, 0, 3, "5 %", "5."},  // no earlier result: nothing happens
  };
  // Each row gets a fresh host and engine, so no register, tape line or message carries over from
  // the row before.
  for (const auto& c : cases) {
    RecordingHost host;
    // Settings not named keep their EngineSettings defaults; noTaxes is passed as the function the
    // TAX key would call for its table.
    CalculatorEngine engine(host, {.emulation = c.mode, .percentMode = c.percent, .precisionCode = c.precision},
                            noTaxes);
    pressKeys(engine, c.keys);
    EXPECT_EQ(engine.display(), c.display) << c.keys << " mode " << static_cast<int>(c.mode) << " percent "
                                           << c.percent;
    // No row may raise a dialog, including the percent rows where nothing happens.
    EXPECT_TRUE(host.messages.empty()) << c.keys;
  }
}

TEST(EngineOperators, RepeatPrintsTheRepeatLine) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  pressKeys(engine, "5 + +");
  // The first + commits 5 as a plain line, and the second + with no new entry repeats that operand
  // under a "(repeat)" mark.
  EXPECT_EQ(engine.tape().text(), "5.\r\n(repeat)   +  5.\r\n");
  EXPECT_EQ(engine.repeatCount(), 1);
}

TEST(EngineOperators, EqualsAfterTwoRepeatsPrintsTheRunningResult) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  // Two repeats make 5 + 5 + 5 = 15, which the first = prints as a running subtotal.
  pressKeys(engine, "5 + + + =");
  EXPECT_EQ(engine.display(), "15");
  EXPECT_TRUE(engine.tape().text().ends_with("(repeat)   +  5.\r\nRunning SubTotal  15\r\n")) << engine.tape().text();
  pressKeys(engine, "=");
  // The next = prints the same 15 as the Total.
  EXPECT_TRUE(engine.tape().text().ends_with("Total  15\r\n"));
}

TEST(EngineOperators, EqualsThreeTimesPrintsSubtotalTotalAndGrandTotal) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  // The first = prints the operands, a 28-dash rule and a running subtotal of 150, which also
  // becomes lastAnswer.
  pressKeys(engine, "120 + 30 =");
  EXPECT_EQ(engine.tape().text(), "120.\r\n+  30.\r\n" + std::string(28, '-') + "\r\nRunning SubTotal  150\r\n");
  EXPECT_EQ(engine.lastAnswer(), 150);
  pressKeys(engine, "4 + 6 =");
  // The second calculation's subtotal of 10 is added, and the extra = prints Total 160 = 150 + 10
  // and resets the display, the accumulator and the item counter.
  pressKeys(engine, "=");
  EXPECT_TRUE(engine.tape().text().ends_with("Running SubTotal  10\r\nTotal  160\r\n"));
  EXPECT_EQ(engine.display(), "0.");
  EXPECT_EQ(engine.accumulator(), 0);
  EXPECT_EQ(engine.tape().itemCounter(), 1);
  pressKeys(engine, "=");
  // The third consecutive = prints the grand total and clears both the grand-total register and
  // the count of equals presses.
  EXPECT_TRUE(engine.tape().text().ends_with("Total  160\r\nGrand Total  160\r\n"));
  EXPECT_EQ(engine.grandTotalRegister(), 0);
  EXPECT_EQ(engine.equalsCount(), 0);
  // The fourth press is a first press again.
  pressKeys(engine, "=");
  // With nothing entered, the press prints a subtotal of 0 and the equals count starts again at 1.
  EXPECT_TRUE(engine.tape().text().ends_with("Running SubTotal  0\r\n"));
  EXPECT_EQ(engine.equalsCount(), 1);
}

TEST(EngineOperators, AddingMachineCounterRestartsAtZeroAfterATotal) {
  RecordingHost host;
  CalculatorEngine engine(host, {.emulation = EmulationMode::AddingMachine}, noTaxes);
  pressKeys(engine, "2 + 3 + = =");
  EXPECT_EQ(engine.tape().itemCounter(), 0);
  CalculatorEngine calculator(host, {}, noTaxes);
  // The same keys leave the adding machine's item counter at 0 but the calculator's at 1, so the
  // restart value depends on the emulation.
  pressKeys(calculator, "2 + 3 + = =");
  EXPECT_EQ(calculator.tape().itemCounter(), 1);
}

TEST(EngineOperators, AddingMachinePrintsEachNumberWithItsSign) {
  RecordingHost host;
  CalculatorEngine engine(host, {.emulation = EmulationMode::AddingMachine}, noTaxes);
  pressKeys(engine, "10 + 2");
  EXPECT_EQ(engine.tape().liveLine(), "2.");  // the sign is still to come
  pressKeys(engine, "- =");
  // On = the - is applied to the 2, and every number is printed with its own sign ahead of the
  // dash rule.
  EXPECT_TRUE(engine.tape().text().starts_with("+  10.\r\n-  2.\r\n---"));
}

TEST(EngineOperators, AddingMachineReminderAnswers) {
  RecordingHost host;
  CalculatorEngine engine(host, {.emulation = EmulationMode::AddingMachine}, noTaxes);
  // On an adding machine, an = after an unsigned entry only shows the reminder: the display keeps
  // the 2 and equalsCount stays 0.
  pressKeys(engine, "10 + 2 =");
  ASSERT_EQ(host.reminders, std::vector<std::string>{std::string(texts::kAddingMachineReminder)});
  EXPECT_EQ(engine.display(), "2.");
  EXPECT_EQ(engine.equalsCount(), 0);

  // ShowModeInfo makes the host show the mode information once and leaves the emulation as it was.
  host.reminderAnswer = ReminderAnswer::ShowModeInfo;
  pressKeys(engine, "=");
  EXPECT_EQ(host.modeInfoShown, 1);
  EXPECT_EQ(engine.settings().emulation, EmulationMode::AddingMachine);

  // BackToCalculator switches the emulation, and by now the reminder has been shown three times.
  host.reminderAnswer = ReminderAnswer::BackToCalculator;
  pressKeys(engine, "=");
  EXPECT_EQ(engine.settings().emulation, EmulationMode::Calculator);
  EXPECT_EQ(host.reminders.size(), 3u);
  pressKeys(engine, "=");  // now a calculator: the pending add is applied
  EXPECT_EQ(engine.display(), "12");
}

TEST(EngineOperators, DivideByZeroKeepsTheAccumulator) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  // Dividing 8 by 0 shows the message, keeps 8 as the accumulator, drops the pending operator and
  // adds nothing to the total register.
  pressKeys(engine, "8 / 0 =");
  EXPECT_EQ(host.messages, std::vector<std::string>{"You cannot divide by zero!"});
  EXPECT_EQ(engine.display(), "8");
  EXPECT_EQ(engine.pending(), PendingOp::None);
  EXPECT_EQ(engine.tape().text(), "8.\r\n");  // the live line is emptied
  EXPECT_EQ(engine.totalRegister(), 0);
  // The kept 8 is still usable: adding 2 gives 10.
  pressKeys(engine, "+ 2 =");
  EXPECT_EQ(engine.display(), "10");
}

// One two-operand code with both operands as typed, the expected display, and the single host
// message expected.
struct TwoOperandCase {
  PendingOp op;
  const char* first;
  const char* second;
  const char* display;
  const char* message;  // empty: none
};

TEST(EngineOperators, TwoOperandCodes) {
  // The message is held in a std::string so that its c_str pointer stays valid for the whole case
  // table.
  const std::string badParameters(texts::kPermutationParameters);
  const TwoOperandCase cases[] = {
      {PendingOp::Power, "2", "10", "1,024", ""},
      {PendingOp::Root, "27", "3", "3", ""},
      {PendingOp::Modulo, "7", "3", "1", ""},
      {PendingOp::Modulo, "7", "0", "7", "You cannot divide by zero!"},
      {PendingOp::Permutations, "5", "2", "20", ""},
      {PendingOp::Combinations, "5", "2", "10", ""},
      {PendingOp::Combinations, "5", "5", "1", ""},
      {PendingOp::Permutations, "5", "2.5", "5", badParameters.c_str()},
      {PendingOp::Combinations, "2", "5", "2", badParameters.c_str()},
  };
  for (const auto& c : cases) {
    RecordingHost host;
    CalculatorEngine engine(host, {}, noTaxes);
    pressKeys(engine, c.first);
    // These codes have no key name, so pressOperator sets them directly; at that point the first
    // operand is committed as a plain line.
    engine.pressOperator(c.op);
    EXPECT_EQ(engine.tape().text(), std::string(c.first) + ".\r\n");
    pressKeys(engine, c.second);
    // The second operand shows after the operator's tape mark. A whole number gets the trailing
    // point the tape adds, so "10" appears as "10.", while "2.5" appears unchanged.
    EXPECT_TRUE(engine.tape().text().ends_with(operatorMark(c.op, {}) + c.second + (std::string_view(c.second).find('.') == std::string_view::npos ? "." : "")));
    pressKeys(engine, "=");
    EXPECT_EQ(engine.display(), c.display) << static_cast<int>(c.op) << " " << c.first << " " << c.second;
    // Failing cases leave the first operand on display: 7 mod 0 shows 7, and P(5, 2.5) or C(2, 5)
    // shows 5 or 2 with the parameter message.
    if (*c.message)
      EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
    else
      EXPECT_TRUE(host.messages.empty());
  }
}

TEST(EngineOperators, TwoOperandCodeRightBeforeEqualsAppliesNothing) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  pressKeys(engine, "7");
  engine.pressOperator(PendingOp::Modulo);
  pressKeys(engine, "=");
  // With no second operand typed, = leaves 7 and raises no message, so modulo by the empty entry
  // is not treated as modulo by zero.
  EXPECT_EQ(engine.display(), "7");
  EXPECT_TRUE(host.messages.empty());
}

TEST(Arrangements, LargeValuesNeitherHangNorTurnIntoNotANumber) {
  // C(200, 100) is about 9.05e58 and must match within a relative 1e-9. Huge arguments must give
  // infinity for permutations and exactly 1 for C(n, n), not NaN.
  EXPECT_NEAR(*combinations(200, 100) / 9.054851465610328e58, 1.0, 1e-9);
  EXPECT_TRUE(std::isinf(*permutations(1e300, 1e300)));
  EXPECT_TRUE(std::isinf(*permutations(200, 200)));
  EXPECT_EQ(*combinations(1e300, 1e300), 1);
  EXPECT_EQ(*permutations(6, 0), 1);
  // An empty optional marks refused arguments, such as a negative count or a NaN.
  EXPECT_FALSE(permutations(5, -1));
  EXPECT_FALSE(combinations(std::nan(""), 1));
}

TEST(EngineOperators, PercentModeZeroTape) {
  RecordingHost host;
  CalculatorEngine engine(host, {.percentMode = 0}, noTaxes);
  pressKeys(engine, "200 * 5 %");
  // In mode 0, 200 * 5 % prints the operand with its % mark and the result 10 = 200 × 5 / 100,
  // counts one item and leaves a shown result.
  EXPECT_EQ(engine.tape().text(), "200.\r\n*  5.%\r\n10\r\n");
  EXPECT_EQ(engine.tape().itemCounter(), 1);
  EXPECT_TRUE(engine.resultShown());
}

TEST(EngineOperators, PercentModeFourMarksTheLine) {
  RecordingHost host;
  CalculatorEngine engine(host, {.percentMode = 4}, noTaxes);
  pressKeys(engine, "200 + 5 %");
  EXPECT_EQ(engine.tape().liveLine(), "+  5.%");
  // Mode 4 on 200 + 5 % shows 10, which is 5% of 200. It keeps the % mark on the live line and
  // leaves Add pending, so a following = would give 210.
  EXPECT_EQ(engine.display(), "10");
  EXPECT_EQ(engine.pending(), PendingOp::Add);
}

}  // namespace
}  // namespace zentivo::core
