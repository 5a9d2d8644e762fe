// Number entry, clearing, memory and the hooks of the keystroke engine.
#include "core/engine.h"

#include <gtest/gtest.h>

#include <random>

#include "core/calculator_texts.h"
#include "core/tests/key_sequence.h"
#include "core/tests/recording_host.h"

namespace zentivo::core {
namespace {

using testing::pressKeys;
using testing::RecordingHost;

// Checks number entry, clearing, memory, tape output and the hooks of CalculatorEngine through key
// sequences and direct calls. The EngineTest fixture owns one RecordingHost per test, and
// makeEngine builds engines on it with the given settings and an empty tax table. Several engines
// made in one test therefore share the host's recorded speech and messages. Tests read back the
// entry, display, registers, tape text and memory window after each sequence. The last test
// presses thousands of random keys in every emulation and percent mode, checking that the entry
// stays bounded and the display never goes empty.
TaxTable noTaxes() { return {}; }

// The host is a fixture member so tests can inspect what the engines sent to it. makeEngine
// returns each engine by value, bound to that host.
class EngineTest : public ::testing::Test {
 protected:
  CalculatorEngine makeEngine(EngineSettings settings = {}) { return CalculatorEngine(host, settings, noTaxes); }
  RecordingHost host;
};

TEST_F(EngineTest, StartsWithAnEmptyEntry) {
  auto engine = makeEngine();
  // A new engine shows "0." on both the display and the raw entry, with an empty tape and memory
  // window.
  EXPECT_EQ(engine.display(), "0.");
  EXPECT_EQ(engine.entry(), "0.");
  EXPECT_EQ(engine.tape().text(), "");
  EXPECT_EQ(engine.memoryWindowText(), "");
}

TEST_F(EngineTest, DigitEntry) {
  // Each row presses keys on a fresh engine and checks the raw entry, which keeps the trailing
  // point but has no grouping commas. The entry holds at most sixteen characters including the
  // point and any minus sign. Nineteen digits therefore keep only 15 plus the point, and with a
  // minus only 14 digits fit.
  struct Case {
    const char* keys;
    const char* entry;
  } cases[] = {
      {"5", "5."},
      {"5 0", "50."},
      {"0 0 0", "0."},  // leading zeros are dropped
      {"0 7", "7."},
      {"5.2 0", "5.20"},
      {".5", "0.5"},
      {"1 . . 5", "1.5"},  // never a second point
      {"1234567890123456789", "123456789012345."},  // the 17th character is ignored
      {"1 POSNEG 234567890123456", "-12345678901234."},  // the minus counts
      {"POSNEG", "0."},  // the sign key does nothing on the empty entry
      {"5 POSNEG POSNEG", "5."},
      {"123 BACK", "12."},
      {"5 BACK", "0."},
      {"1.25 BACK", "1.2"},
      {"5 POSNEG BACK", "0."},
      {"5 + BACK", "0."},  // only while a number is being typed
  };
  for (const auto& c : cases) {
    auto engine = makeEngine();
    pressKeys(engine, c.keys);
    EXPECT_EQ(engine.entry(), c.entry) << c.keys;
  }
}

TEST_F(EngineTest, DisplayIsGrouped) {
  auto engine = makeEngine();
  pressKeys(engine, "1234567");
  // The display and the live tape line group thousands with commas, unlike the raw entry.
  EXPECT_EQ(engine.display(), "1,234,567.");
  EXPECT_EQ(engine.tape().liveLine(), "1,234,567.");
}

TEST_F(EngineTest, EightyDigitNumberKeepsTheFirstFifteen) {
  auto engine = makeEngine();
  // Only fifteen of the eighty nines are kept, so 999,999,999,999,999 + 1 gives exactly 10^15 on
  // the display.
  pressKeys(engine, std::string(80, '9') + " + 1 =");
  EXPECT_EQ(engine.display(), "1,000,000,000,000,000");
}

TEST_F(EngineTest, TypingShowsTheLiveLineAndOperatorsCommitIt) {
  auto engine = makeEngine();
  pressKeys(engine, "1");
  // The number being typed sits on the tape as an unterminated live line.
  EXPECT_EQ(engine.tape().text(), "1.");
  pressKeys(engine, "2 3");
  EXPECT_EQ(engine.tape().text(), "123.");
  pressKeys(engine, "+ 4");
  // + commits that line with CRLF, and the next digit starts a new live line that carries the
  // operator mark.
  EXPECT_EQ(engine.tape().text(), "123.\r\n+  4.");
}

TEST_F(EngineTest, NumberingCountsTheItemsOfACalculation) {
  auto engine = makeEngine({.numbering = true});
  pressKeys(engine, "10 + 20 + 30");
  // Numbered lines are padded so the text ends at column 23: "#3", fifteen spaces and "+  30."
  // make 2 + 15 + 6 characters.
  EXPECT_EQ(engine.tape().liveLine(), "#3" + std::string(15, ' ') + "+  30.");
  pressKeys(engine, "=");
  EXPECT_NE(engine.tape().text().find("Running SubTotal  count=3"), std::string::npos);
}

TEST_F(EngineTest, AverageLineAfterTheResult) {
  auto engine = makeEngine({.average = true});
  pressKeys(engine, "10 + 20 + 30 =");
  // The average of 10, 20 and 30 is 60 / 3 = 20, printed on its own line after the result.
  EXPECT_NE(engine.tape().text().find("Average= "), std::string::npos);
  EXPECT_TRUE(engine.tape().text().ends_with(" 20\r\n"));
}

TEST_F(EngineTest, AnItemBegunWithThePointCountsLikeOneBegunWithADigit) {
  auto engine = makeEngine({.average = true});
  pressKeys(engine, ".5 + .5 =");
  // Both items count even though each began with the point, so the sum 1 averages over 2 items to
  // 0.5.
  EXPECT_EQ(engine.display(), "1");
  EXPECT_TRUE(engine.tape().text().ends_with(" 0.5\r\n")) << engine.tape().text();
}

TEST_F(EngineTest, EditsOnTheTapeDoNotChangeTheTotal) {
  auto engine = makeEngine();
  pressKeys(engine, "10 + 20");
  std::string edited = engine.tape().text();
  edited.replace(edited.find("10."), 3, "Invoice 7: 99.");
  // Only the tape text changes; the engine keeps its own operands, so = still gives 10 + 20 = 30
  // while the edited line stays on the tape.
  engine.tape().setText(edited);
  pressKeys(engine, "=");
  EXPECT_EQ(engine.display(), "30");
  EXPECT_TRUE(engine.tape().text().starts_with("Invoice 7: 99.\r\n+  20.\r\n"));
}

TEST_F(EngineTest, ClearEntryKeepsThePendingOperation) {
  auto engine = makeEngine();
  // CE drops only the 3 being typed, and the pending + then takes 4, giving 10 + 4 = 14.
  pressKeys(engine, "10 + 3 CE 4 =");
  EXPECT_EQ(engine.display(), "14");
}

TEST_F(EngineTest, ClearEntryDropsAPendingPrice) {
  auto engine = makeEngine();
  // After SELL1 takes 1.25, CE discards that price. 20 MAR1 then acts on a plain typed 20, and no
  // cost price line is printed.
  pressKeys(engine, "1.25 SELL1 CE 20 MAR1");
  EXPECT_EQ(engine.display(), "20.");
  EXPECT_EQ(engine.tape().text().find(texts::kCostPrice), std::string::npos);
}

TEST_F(EngineTest, ClearAllKeepsTotalsAndMemory) {
  auto engine = makeEngine();
  // C clears the display, the accumulator and the pending operator, but keeps the total register
  // and memory, and ends the tape with a Clear line.
  pressKeys(engine, "5 M+ 7 = C");
  EXPECT_EQ(engine.display(), "0.");
  EXPECT_EQ(engine.accumulator(), 0);
  EXPECT_EQ(engine.pending(), PendingOp::None);
  EXPECT_EQ(engine.totalRegister(), 7);  // M+ ended the 5: 7 is a new number
  EXPECT_EQ(engine.memory(), 5);
  EXPECT_TRUE(engine.tape().text().ends_with("\r\nClear   0\r\n"));
  pressKeys(engine, "3 + 4 =");
  // After C, a new calculation runs as it would from the start.
  EXPECT_EQ(engine.display(), "7");
}

TEST_F(EngineTest, DeleteKeyCountsItsPresses) {
  auto engine = makeEngine();
  pressKeys(engine, "2 + 3 DEL");  // clear entry
  EXPECT_EQ(engine.pending(), PendingOp::Add);
  EXPECT_FALSE(engine.tape().text().empty());
  pressKeys(engine, "DEL");  // clear all
  EXPECT_EQ(engine.pending(), PendingOp::None);
  EXPECT_NE(engine.tape().text().find("Clear   0"), std::string::npos);
  pressKeys(engine, "DEL");  // clear the tape
  EXPECT_EQ(engine.tape().text(), "");

  // Another key in between starts the count again.
  pressKeys(engine, "2 + 3 DEL 4 DEL");
  // The 4 between the two DEL presses resets the count, so the second DEL clears only the entry
  // and + stays pending.
  EXPECT_EQ(engine.pending(), PendingOp::Add);
}

TEST_F(EngineTest, CtrlDeleteClearsTapeEverythingAndMemory) {
  auto engine = makeEngine();
  pressKeys(engine, "5 M+ + 2 CTRL+DEL");
  EXPECT_EQ(engine.memory(), 0);
  EXPECT_EQ(engine.pending(), PendingOp::None);
  // CTRL+DEL also empties memory, and the whole tape is replaced by the Clear line alone.
  EXPECT_EQ(engine.tape().text(), "\r\nClear   0\r\n");
}

TEST_F(EngineTest, ClearTapeEmptiesTheTapeAndTheRunningTotals) {
  auto engine = makeEngine();
  pressKeys(engine, "5 + 5 = CLEARTAPE");
  EXPECT_EQ(engine.tape().copyAll(), "");
  // CLEARTAPE empties the tape and the running grand total and shows "0.", while the item counter
  // is left at 1.
  EXPECT_EQ(engine.tape().itemCounter(), 1);
  EXPECT_EQ(engine.runningGrandTotal(), 0);
  EXPECT_EQ(engine.display(), "0.");
}

TEST_F(EngineTest, MemoryKeys) {
  auto engine = makeEngine();
  pressKeys(engine, "5 M+");
  EXPECT_EQ(engine.memoryIndicator(), "M");
  // The memory window shows six decimals and the M indicator, and the tape gets an M+ line.
  EXPECT_EQ(engine.memoryWindowText(), "5.000000 M");
  EXPECT_NE(engine.tape().text().find("M+   5."), std::string::npos);
  pressKeys(engine, "C 5 MS");
  // MS takes the entry from memory: 5 - 5 = 0 turns off both the indicator and the window and
  // prints an M- line.
  EXPECT_EQ(engine.memory(), 0);
  EXPECT_EQ(engine.memoryIndicator(), "");
  EXPECT_EQ(engine.memoryWindowText(), "");
  EXPECT_NE(engine.tape().text().find("M-   5."), std::string::npos);
  pressKeys(engine, "C 10 M+ MC");
  // MC on a memory of 10 blanks the window again.
  EXPECT_EQ(engine.memoryWindowText(), "");
}

TEST_F(EngineTest, MemoryRecallIsTheNextOperand) {
  auto engine = makeEngine();
  pressKeys(engine, "4 M+ = 2 * MR =");
  EXPECT_EQ(engine.display(), "8");
  // MR supplies the memory value 4 as the second operand, so 2 * 4 = 8, and the recall is printed
  // with its operator.
  EXPECT_NE(engine.tape().text().find("MR   *  4"), std::string::npos);
  pressKeys(engine, "3 + MR +");
  // The second + commits 3 + 4 and shows the partial result 7.
  EXPECT_EQ(engine.display(), "7");
  // A digit after the recall starts a new number.
  pressKeys(engine, "MR 9");
  EXPECT_EQ(engine.entry(), "9.");
}

TEST_F(EngineTest, MemoryPlusOnAnAddingMachineLoadsTheAccumulator) {
  auto engine = makeEngine({.emulation = EmulationMode::AddingMachine});
  pressKeys(engine, "5 M+ 3 + =");
  // On an adding machine M+ also adds the 5 to the accumulator, so 3 + = gives 8; the calculator
  // gives only 3.
  EXPECT_EQ(engine.display(), "8");
  auto calculator = makeEngine();
  pressKeys(calculator, "5 M+ CE 3 + =");
  EXPECT_EQ(calculator.display(), "3");
}

TEST_F(EngineTest, AutomaticDecimalAppendsTwoZeros) {
  auto engine = makeEngine({.precisionCode = 4});
  pressKeys(engine, "5 . M+");
  // With precision code 4, a point followed by no digits gets 00 appended, so "5." prints as
  // "5.00", while memory still holds 5.
  EXPECT_NE(engine.tape().text().find("M+   5.00"), std::string::npos);
  EXPECT_EQ(engine.memory(), 5);
  // Disarmed after one use, and only with precision code 4.
  auto floating = makeEngine();
  pressKeys(floating, "5 . M+");
  EXPECT_NE(floating.tape().text().find("M+   5."), std::string::npos);
  EXPECT_EQ(floating.tape().text().find("5.00"), std::string::npos);
}

TEST_F(EngineTest, ReadbackSpeaksEachCompletedNumber) {
  auto engine = makeEngine({.readback = true});
  pressKeys(engine, "12 + 3 =");
  // The host speaks the committed 12. and then the result 15, each as it completes. The silent
  // engine, on the same cleared host, adds nothing.
  EXPECT_EQ(host.spoken, (std::vector<std::string>{"12.", "15"}));
  host.spoken.clear();
  auto silent = makeEngine({.readback = false});
  pressKeys(silent, "12 + 3 =");
  EXPECT_TRUE(host.spoken.empty());
}

TEST_F(EngineTest, SpreadsheetGridTakesItsKeys) {
  // The host claims the keys, so digits, operators, %, POSNEG and TAX are passed to the grid and
  // the engine's display stays "0.".
  host.gridTakesKeys = true;
  auto engine = makeEngine({.emulation = EmulationMode::Spreadsheet});
  pressKeys(engine, "1.5 + = % POSNEG TAX M+");
  EXPECT_EQ(host.gridKeys, (std::vector<std::string>{"1", ".", "5", "+", "=", "%", "POSNEG", "TAX"}));
  EXPECT_EQ(engine.display(), "0.");
  EXPECT_EQ(engine.memory(), 0);  // M+ is not a grid key: it ran on the empty display
}

TEST_F(EngineTest, SpreadsheetWithoutAGridActsAsCalculator) {
  auto engine = makeEngine({.emulation = EmulationMode::Spreadsheet});
  // Without a grid, Spreadsheet mode gives the same 12 as the calculator row for these keys.
  pressKeys(engine, "10 + 2 - =");
  EXPECT_EQ(engine.display(), "12");
}

TEST_F(EngineTest, InterceptorTakesKeysFirst) {
  auto engine = makeEngine();
  std::vector<Key> taken;
  // The interceptor sees each key before the engine does. Returning true consumes the key, so the
  // 7 never reaches the entry and "1 7 2" leaves 12.
  engine.setKeyInterceptor([&](Key key) {
    if (key != Key::Digit7) return false;
    taken.push_back(key);
    return true;
  });
  pressKeys(engine, "1 7 2");
  EXPECT_EQ(engine.entry(), "12.");
  EXPECT_EQ(taken.size(), 1u);
}

TEST_F(EngineTest, EntryCanBeSetByALayerAbove) {
  auto engine = makeEngine({.precisionCode = 3});
  pressKeys(engine, "5 *");
  // The value set here becomes the operand and is formatted to precision code 3 as 3.00. The =
  // then gives 5 * 3 = 15 and sets lastAnswer.
  engine.setEntryValue(3, true);
  EXPECT_EQ(engine.display(), "3.00");
  pressKeys(engine, "=");
  EXPECT_EQ(engine.display(), "15.00");
  EXPECT_EQ(engine.lastAnswer(), 15);
}

TEST_F(EngineTest, AGivenValueIsTheNumberForTheNextOperator) {
  auto engine = makeEngine();
  engine.setEntryText("3", true);  // as a function key's result
  pressKeys(engine, "+ 2 =");
  // The given 3 is the operand for +: 3 + 2 = 5.
  EXPECT_EQ(engine.display(), "5");
  engine.setEntryText("4", true);
  pressKeys(engine, "1");
  // A given value is not extended by typing: the 1 replaces the 4 instead of being appended to it.
  EXPECT_EQ(engine.entry(), "1.");
}

TEST_F(EngineTest, SettingsCanBeReplacedWhileRunning) {
  auto engine = makeEngine();
  pressKeys(engine, "10 + 2 -");
  // The 12 and the pending - survive the switch, and the following keys run under adding-machine
  // rules at precision code 3, taking the 1 off to show 11.00.
  engine.setSettings({.emulation = EmulationMode::AddingMachine, .precisionCode = 3});
  pressKeys(engine, "1 - =");
  EXPECT_EQ(engine.display(), "11.00");
}

TEST_F(EngineTest, ThousandsOfRandomKeysKeepTheEngineSound) {
  // A fixed seed gives the same key sequence on every run, so any failure can be repeated.
  std::mt19937 random(20261212);
  const std::vector<Key> keys = {
      Key::Digit0, Key::Digit1, Key::Digit5, Key::Digit9, Key::DECIMAL, Key::ADD,  Key::SUB,   Key::MUL,
      Key::DIV,    Key::EQU,    Key::PERC,   Key::POSNEG, Key::CE,      Key::C,    Key::BACK,  Key::DEL,
      Key::CTRL_DEL, Key::ESC,  Key::MC,     Key::MR,     Key::MPLUS,   Key::MMINUS, Key::TAX, Key::SELL1,
      Key::MAR1,   Key::COST2,  Key::MAR2,   Key::COST3,  Key::SELL2,   Key::CLEARTAPE};
  for (int mode = 0; mode < 3; ++mode) {
    for (int percent = 0; percent <= 4; ++percent) {
      // The loops cover every emulation (0 to 2) with every percent mode (0 to 4), with numbering
      // and averages on and a precision code from 0 to 6 derived from the two.
      auto engine = makeEngine({.emulation = static_cast<EmulationMode>(mode),
                                .percentMode = percent,
                                .precisionCode = percent + mode,
                                .numbering = true,
                                .average = true});
      for (int i = 0; i < 4000; ++i) {
        engine.press(keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)]);
        // Every seventh press also injects Power, which has no key in the list.
        if (i % 7 == 0) engine.pressOperator(PendingOp::Power);
        // The entry must stay under 400 characters whatever the sequence.
        ASSERT_LT(engine.entry().size(), 400u);
      }
      EXPECT_FALSE(engine.display().empty());
    }
  }
}

}  // namespace
}  // namespace zentivo::core
