// What the engine hands over when a receipt or report ends, and training mode.
#include <gtest/gtest.h>

#include "register/money.h"
#include "register/settings_file.h"
#include "register/tests/engine_fixture.h"
#include "testing/case_name.h"

namespace tolvarin::testing {
namespace {

using FinishedReceiptTest = RegisterEngineTest;

// Keeps only each receipt line's text, for comparing against the printed tape.
std::vector<std::string> textsOf(const FinishedReceipt& receipt) {
  std::vector<std::string> texts;
  for (const ReceiptLine& line : receipt.lines) texts.push_back(line.text);
  return texts;
}

TEST_F(FinishedReceiptTest, ASaleHandsOverEveryLineSinceTheLastReceiptWithItsMoney) {
  keys({"100", "D1", "TOTAL"});
  keys({"2", "QTY", "150", "D2", "1234", "ST", "500", "TOTAL"});
  // Each TOTAL finishes one sale, so two receipts are handed over.
  ASSERT_EQ(sink.receipts.size(), 2u);
  const FinishedReceipt& second = sink.receipts[1];
  // The lines of the second sale only, exactly as printed, its trailer last.
  std::vector<std::string> expected(sink.tape.begin() + static_cast<long>(sink.receipts[0].lines.size()), sink.tape.end());
  // The second receipt holds exactly the tape printed after the first receipt's lines.
  EXPECT_EQ(textsOf(second), expected);
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(second.kind, ReceiptKind::Sale);
  // The total is 300 because department 2 is untaxed: 2 × 1.50 with no tax.
  EXPECT_EQ(second.total, 300);
  EXPECT_EQ(second.clerk, 1);
  EXPECT_FALSE(second.training);
  EXPECT_EQ(second.clock.tm_hour, 9);
  // Money is kept with its value; quantities, identification numbers and trailers carry none.
  std::vector<std::optional<std::int64_t>> amounts;
  for (const ReceiptLine& line : second.lines) amounts.push_back(line.amount);
  // Each of the five trailer lines carries no amount.
  const std::vector<std::optional<std::int64_t>> expectedAmounts{
      std::nullopt, 150, 300, std::nullopt, 500, 200, 300, 300,  // 2 X, @1.50, 3.00, #1234, 5.00 CA, CG, due, total price
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
  EXPECT_EQ(amounts, expectedAmounts);
}

TEST_F(FinishedReceiptTest, RefusedKeysAndOpenSalesHandOverNothing) {
  // TOTAL with no sale is refused, and the sale that ST subtotals is still open, so nothing is
  // handed over.
  keys({"TOTAL", "100", "D1", "ST"});
  EXPECT_TRUE(sink.receipts.empty());
  keys({"CLEAR"});
  EXPECT_TRUE(sink.receipts.empty());
  // The lines of the abandoned sale were printed: they stay with the next receipt.
  keys({"500", "RA"});
  // The received-on-account entry ends the pending receipt, and its first line is the 1.00 from
  // the cleared sale.
  ASSERT_EQ(sink.receipts.size(), 1u);
  EXPECT_EQ(sink.receipts[0].total, 500);
  EXPECT_EQ(sink.receipts[0].lines.front().amount, 100);
}

// One sale, then an X report, a Z report and a PLU report: four receipts in order.
TEST_F(FinishedReceiptTest, ManagementReportsCarryTheTotalsTheyPrinted) {
  keys({"100", "D1", "TOTAL"});
  const TotalsRecord sold = engine.totals();
  RegisterSettings settings = exampleSettings();
  settings.operateMode = kReportMode;
  engine.applySettings(settings);
  keys({"TOTAL"});
  settings.operateMode = kReportAndResetMode;
  engine.applySettings(settings);
  keys({"TOTAL", "PLU"});
  ASSERT_EQ(sink.receipts.size(), 4u);
  EXPECT_EQ(sink.receipts[1].kind, ReceiptKind::XReport);
  EXPECT_EQ(sink.receipts[1].reportTotals, sold);
  EXPECT_EQ(sink.receipts[2].kind, ReceiptKind::ZReport);
  // The Z report carries the totals it printed, while the engine's own totals are zeroed
  // afterwards.
  EXPECT_EQ(sink.receipts[2].reportTotals, sold);  // as printed, before the reset
  EXPECT_EQ(engine.totals(), TotalsRecord{});
  EXPECT_EQ(sink.receipts[3].kind, ReceiptKind::PluReport);
  // A PLU report carries no totals at all.
  EXPECT_FALSE(sink.receipts[3].reportTotals);
}

TEST_F(FinishedReceiptTest, TrainingSalesLeaveTheShopsTotalsByteIdentical) {
  keys({"100", "D1", "TOTAL"});
  // Snapshots the encoded kept totals after one real sale, so the training entries can be compared
  // to it byte for byte.
  const std::vector<std::uint8_t> before = encodeTotalsBlock(engine.keptTotals());
  engine.setTraining(true);
  // In training this gives a sale, a received-on-account entry, a paid-out entry and then a Z
  // report: four receipts after the real one.
  keys({"250", "D1", "2", "QTY", "150", "D2", "ST", "TOTAL", "500", "RA", "300", "PO"});
  RegisterSettings settings = exampleSettings();
  settings.operateMode = kReportAndResetMode;
  engine.applySettings(settings);
  keys({"TOTAL"});  // a training Z report resets only the training totals
  EXPECT_EQ(encodeTotalsBlock(engine.keptTotals()), before);
  ASSERT_EQ(sink.receipts.size(), 5u);
  for (std::size_t i = 1; i < sink.receipts.size(); ++i) {
    EXPECT_TRUE(sink.receipts[i].training);
    // The trailer of every training receipt starts with the mark.
    const auto texts = textsOf(sink.receipts[i]);
    const std::size_t trailerLines = 5;
    // The training mark is the line just before the five trailer lines.
    EXPECT_EQ(texts[texts.size() - trailerLines - 1], kTrainingMark) << i;
  }
  engine.setTraining(false);
  // With training off, totals() shows the real totals again, unchanged by training.
  EXPECT_EQ(encodeTotalsBlock(engine.totals()), before);
  settings.operateMode = kJournalMode;
  engine.applySettings(settings);
  keys({"100", "D1", "TOTAL"});
  EXPECT_FALSE(sink.receipts.back().training);
  // The department amount is 200: the two real 1.00 sales on department 1. The training 2.50 is
  // not included.
  EXPECT_EQ(engine.totals().departments[0].amount, 200);
}

struct AmountCase {
  const char* text;
  std::optional<std::int64_t> value;
};

class AmountValueTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountValueTest, ReadsWhatFormatAmountWrites) { EXPECT_EQ(amountValue(GetParam().text), GetParam().value); }

// The value ignores the decimal point's position, so "0.005" reads as 5. A lone sign, a missing
// digit on either side of the point, a second point or a colon gives no value.
INSTANTIATE_TEST_SUITE_P(Texts, AmountValueTest,
                         ::testing::Values(AmountCase{"1.06", 106}, AmountCase{"-0.50", -50}, AmountCase{"7", 7},
                                           AmountCase{"0.005", 5}, AmountCase{"-2147483648", -2147483648LL},
                                           AmountCase{"", std::nullopt}, AmountCase{"-", std::nullopt},
                                           AmountCase{"1.", std::nullopt}, AmountCase{".5", std::nullopt},
                                           AmountCase{"1.2.3", std::nullopt}, AmountCase{"12:05", std::nullopt}),
                         [](const auto& test) { return zentivo::test_names::caseName(test.param.text) + "_case"; });

// Every amount, including both 32-bit limits, reads back for each decimals setting from 0 to 3.
TEST(AmountValueRoundTrip, EveryDecimalsSettingReadsBack) {
  for (int decimals = 0; decimals <= 3; ++decimals) {
    for (const std::int64_t amount : {0LL, 5LL, -5LL, 105LL, -2147483648LL, 2147483647LL}) {
      EXPECT_EQ(amountValue(formatAmount(amount, decimals)), amount) << decimals << " " << amount;
    }
  }
}

}  // namespace
}  // namespace tolvarin::testing
