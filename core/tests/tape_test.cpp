/*
 * Checks the Tape text model. One live line can be replaced in place until it is broken or
 * committed. Values are formatted by precision and grouping, and optional item numbers, operator
 * marks, count fields and average lines are added. An item counter and a long-line counter both
 * start at 1. The counter feeds numbering, "count=" and the average, and clear() restarts both
 * counters.
 */
#include "core/tape.h"

#include <gtest/gtest.h>

namespace zentivo::core {
namespace {

// Each replaceLiveLine overwrites only the unfinished last line, so typing 1, 12, 1234 leaves one
// grouped "1,234." line. breakLiveLine then freezes that line.
TEST(Tape, LiveLineIsReplacedAndCommittedLinesStay) {
  Tape tape;
  const TapeContext context;
  tape.replaceLiveLine({.value = "1.", .noRounding = true}, context);
  tape.replaceLiveLine({.value = "12.", .noRounding = true}, context);
  tape.replaceLiveLine({.value = "1234.", .noRounding = true}, context);
  EXPECT_EQ(tape.text(), "1,234.");
  tape.breakLiveLine();
  tape.replaceLiveLine({.value = "3.", .mark = PendingOp::Add, .noRounding = true}, context);
  EXPECT_EQ(tape.text(), "1,234.\r\n+  3.");
  EXPECT_EQ(tape.liveLine(), "+  3.");
}

// Breaking an empty tape adds nothing, and a second break right after a first adds no blank line.
TEST(Tape, BreakLiveLineLeavesNoEmptyLines) {
  Tape tape;
  tape.breakLiveLine();
  EXPECT_EQ(tape.text(), "");
  tape.appendText("5.");
  tape.breakLiveLine();
  tape.breakLiveLine();
  EXPECT_EQ(tape.text(), "5.\r\n");
}

// Precision code 3 pads to 2 decimals with grouping, while raw keeps the value text unchanged.
TEST(Tape, ValuesAreFormattedByThePrecisionUnlessRaw) {
  Tape tape;
  tape.setOptions({.precisionCode = 3});
  tape.replaceLiveLine({.value = "1234.5"}, {});
  EXPECT_EQ(tape.liveLine(), "1,234.50");
  tape.replaceLiveLine({.value = "1234.5", .raw = true}, {});
  EXPECT_EQ(tape.liveLine(), "1234.5");
}

TEST(Tape, OperatorMarksFollowThePendingCode) {
  const TapeContext context{.sellPriceText = "1.25", .costPriceText = "2.00", .marginCostText = "3"};
  struct Case {
    PendingOp op;
    const char* mark;
  } cases[] = {{PendingOp::None, ""},
               {PendingOp::Add, "+  "},
               {PendingOp::Subtract, "-  "},
               {PendingOp::Multiply, "*  "},
               {PendingOp::Divide, "/  "},
               {PendingOp::Power, "^  "},
               {PendingOp::Modulo, "mod  "},
               {PendingOp::Permutations, "nPr  "},
               {PendingOp::Combinations, "nCr  "},
               {PendingOp::Root, "XSqrtY  "},
               {PendingOp::Percent, ""},
               {PendingOp::Tax, ""},
               {PendingOp::SellPrice, "Selling Price is 1.25, Margin(%) is:  "},
               {PendingOp::CostPrice, "Cost Price is 2.00, Margin(%) is:  "},
               {PendingOp::MarginCost, "Cost is 3, Selling price is:  "}};
  // Percent and Tax carry no mark. The three price marks quote the context's saved price texts.
  for (const auto& c : cases) EXPECT_EQ(operatorMark(c.op, context), c.mark) << static_cast<int>(c.op);
}

TEST(Tape, NumberingPutsTheItemNumberBeforeMarkAndValue) {
  Tape tape;
  tape.setOptions({.numbering = true});
  tape.raiseItemCounter();
  tape.raiseItemCounter();
  tape.replaceLiveLine({.value = "30.", .mark = PendingOp::Add, .noRounding = true}, {});
  // The counter starts at 1, so two raises print "#3". With the 15 spaces and "+  30." the line is
  // 23 characters.
  EXPECT_EQ(tape.liveLine(), "#3" + std::string(21 - 6, ' ') + "+  30.");
  // No number once totals are being printed, on price lines, or while a tax is applied.
  tape.replaceLiveLine({.value = "30.", .noRounding = true}, {.equalsCount = 1});
  EXPECT_EQ(tape.liveLine(), "30.");
  tape.replaceLiveLine({.value = "30.", .noRounding = true}, {.pending = PendingOp::Tax});
  EXPECT_EQ(tape.liveLine(), "30.");
  tape.replaceLiveLine({.value = "30.", .mark = PendingOp::SellPrice, .noRounding = true}, {});
  // The SellPrice mark reads sellPriceText from the context; the empty context leaves a gap before
  // the comma.
  EXPECT_EQ(tape.liveLine(), "Selling Price is , Margin(%) is:  30.");
}

// percentMode 0 prints the percent as a multiplication, "*  5.%". Mode 3 prints the bare "5.%".
// Mode 4 keeps the live line and appends "%" to it.
TEST(Tape, PercentLines) {
  Tape tape;
  tape.setOptions({.percentMode = 0});
  tape.replaceLiveLine({.value = "5.", .mark = PendingOp::Percent, .noRounding = true}, {});
  EXPECT_EQ(tape.liveLine(), "*  5.%");
  tape.setOptions({.percentMode = 3});
  tape.replaceLiveLine({.value = "5.", .mark = PendingOp::Percent, .noRounding = true}, {});
  EXPECT_EQ(tape.liveLine(), "5.%");
  // Mode 4 only appends the sign to what is there.
  tape.setOptions({.percentMode = 4});
  tape.replaceLiveLine({.value = "+  5.", .raw = true}, {});
  tape.replaceLiveLine({.value = "5.", .mark = PendingOp::Percent, .noRounding = true}, {});
  EXPECT_EQ(tape.liveLine(), "+  5.%");
}

TEST(Tape, CountFieldOnPrintedResultsWithNumbering) {
  Tape tape;
  tape.setOptions({.numbering = true});
  tape.replaceLiveLine({.value = "60.", .noRounding = true}, {});
  tape.raiseItemCounter();
  tape.printLabelledLine("Running SubTotal  ", "60", {});
  // One raise takes the counter to 2, so "count=2" follows the label, then 19 spaces, then "60".
  EXPECT_EQ(tape.liveLine(), "Running SubTotal  count=2" + std::string(19, ' ') + "60");
  // Not after a percent key, and not for price or tax results.
  tape.printLabelledLine("", "60", {.afterPercent = true});
  EXPECT_EQ(tape.liveLine(), "60");
  tape.printLabelledLine("", "60", {.pending = PendingOp::Tax});
  EXPECT_EQ(tape.liveLine(), "60");
}

// Raised twice from 1, the counter is 3, so 1,000 / 3 gives 333.333333 with floating decimals. The
// committed line is broken first, hence the leading CRLF.
TEST(Tape, AverageLineDividesTheDisplayByTheItemCount) {
  Tape tape;
  tape.setOptions({.precisionCode = 0, .average = true});
  tape.raiseItemCounter();
  tape.raiseItemCounter();  // three items
  tape.commitLine({.print = true}, {.displayText = "1,000"});
  // Padded to end where the value of "count=3" would end.
  EXPECT_EQ(tape.text(), "\r\nAverage= " + std::string(9, ' ') + "333.333333\r\n");
  // The average line raises the long-line counter from 1 to 2.
  EXPECT_EQ(tape.longLineCounter(), 2);
  // Without the print flag it is a plain line break.
  Tape plain;
  plain.setOptions({.average = true});
  plain.commitLine({}, {.displayText = "9"});
  EXPECT_EQ(plain.text(), "\r\n");
}

// A 14-character value leaves the counter at its starting 1, while 17 characters raise it.
// Grouping counts, so 13 digits grouped into "1,234,567,890,123" also raise it.
TEST(Tape, LongValuesRaiseTheLongLineCounter) {
  Tape tape;
  tape.commitLine({.value = "12345678901234", .raw = true}, {});
  EXPECT_EQ(tape.longLineCounter(), 1);
  tape.commitLine({.value = "12345678901234567", .raw = true}, {});
  EXPECT_EQ(tape.longLineCounter(), 2);
  tape.commitLine({.value = "1234567890123"}, {});  // grouped to 17 characters
  EXPECT_EQ(tape.longLineCounter(), 3);
}

// At counter 1 the separator is 28 dashes. After 10 raises the counter is 11, and setting the
// width to 20 characters caps the separator at 20.
TEST(Tape, SeparatorGrowsWithTheCounterUpToTheTapeWidth) {
  Tape tape;
  tape.appendText("5.");
  tape.commitSeparator();
  EXPECT_EQ(tape.liveLine(), std::string(28, '-'));
  for (int i = 0; i < 10; ++i) tape.raiseItemCounter();
  tape.setWidthInCharacters(20);
  tape.commitSeparator();
  EXPECT_EQ(tape.liveLine(), std::string(20, '-'));
}

// clear() resets both counters to 1, even after they were raised.
TEST(Tape, ClearEmptiesTextAndRestartsCounters) {
  Tape tape;
  tape.appendText("1.\r\n2.");
  tape.raiseItemCounter();
  tape.commitLine({.value = "12345678901234567890", .raw = true}, {});
  tape.clear();
  EXPECT_EQ(tape.copyAll(), "");
  EXPECT_EQ(tape.itemCounter(), 1);
  EXPECT_EQ(tape.longLineCounter(), 1);
}

// removeTrailingLineBreak takes off only the final CRLF. clearLiveLine then empties the last
// unfinished line "2." but keeps the CRLF before it.
TEST(Tape, RemoveTrailingLineBreakAndClearLiveLine) {
  Tape tape;
  tape.appendText("1.\r\n2.\r\n");
  tape.removeTrailingLineBreak();
  EXPECT_EQ(tape.text(), "1.\r\n2.");
  tape.clearLiveLine();
  EXPECT_EQ(tape.text(), "1.\r\n");
}

}  // namespace
}  // namespace zentivo::core
