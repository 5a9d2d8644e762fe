/*
 * Drives RegisterEngine through the fixture's keys helper, one key name per press. It checks what
 * reaches the RecordingSink (tape, display, subtotal, signals) along with the engine's sale state
 * and running totals. Cases that need other settings or starting totals pass them to startWith.
 * The rest use the fixture's engine as set up.
 */
#include "register/register_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "register/tests/engine_fixture.h"

namespace tolvarin::testing {
namespace {

using ::testing::ElementsAre;

// These are the lines the fixture's engine prints after each finished receipt in its default mode;
// withTrailer appends them to an expected receipt.
const std::vector<std::string> kTrailer{"09: 05: 07        01.", "--------------------", ".", ".1.", "12-12-26        ."};

std::vector<std::string> withTrailer(std::vector<std::string> lines) {
  lines.insert(lines.end(), kTrailer.begin(), kTrailer.end());
  return lines;
}

TEST_F(RegisterEngineTest, SingleItemSaleWithChangePrintsTheWholeReceipt) {
  // The 1.00 in department 1 adds 0.06 tax, so the total is 1.06 and the 5.00 tendered leaves 3.94
  // in change; Cash is posted at 1.06.
  keys({"100", "D1", "ST", "500", "TOTAL"});
  EXPECT_EQ(sink.tape, withTrailer({
                           tapeLine("1    ", "1.00", "1", "TX."),
                           tapeLine("", "1.00", "", "ST."),
                           tapeLine("", "0.06", "1", "TX."),
                           tapeLine("", "5.00", "", "CA."),
                           tapeLine("", "3.94", "", "CG."),
                           tapeLine("", "1.06", "", "."),
                           "total price :1.06",
                       }));
  EXPECT_EQ(sink.signals, 0);
  EXPECT_EQ(sink.subtotal, "1.06");
  EXPECT_EQ(sink.display, "0.00");
  EXPECT_EQ(engine.sale().lastKey, KeyCode::SaleClosed);
  EXPECT_EQ(engine.totals().departments[0], (CountedAmount{100, 1}));
  EXPECT_EQ(engine.totals().taxTotals[0], 6);
  EXPECT_EQ(engine.totals().kind(PostingKind::Cash), (CountedAmount{106, 1}));
}

TEST_F(RegisterEngineTest, QuantityLineRoundsTheTaxOnceHalfAwayFromZero) {
  // Quantity 2 at 1.50 prints a multiplier line and a unit-price line before the 3.00 department
  // line, and the department count rises by the quantity.
  keys({"2", "QTY", "150", "D1"});
  EXPECT_THAT(sink.tape, ElementsAre(tapeLine("", "2", "", "X."), tapeLine("", "1.50", "", "@."),
                                     tapeLine("1    ", "3.00", "1", "TX.")));
  EXPECT_EQ(engine.sale().tax[0], 17);  // 0.165
  EXPECT_EQ(engine.totals().departments[0], (CountedAmount{300, 2}));
  EXPECT_EQ(engine.saleSubtotal(), 300);
  EXPECT_EQ(sink.subtotal, "3.00");
}

TEST_F(RegisterEngineTest, TaxesOfNegativeAmountsRoundAwayFromZeroToo) {
  // The sale adds 8 and its refund takes 8 back, leaving 0; because tax is rounded per line, the
  // later 3.00 line lands on exactly 17.
  keys({"150", "D1", "REF", "150", "D1"});  // a refund of 1.50: tax -8.25 rounds to -8
  EXPECT_EQ(engine.sale().tax[0], 0);
  keys({"2", "QTY", "150", "D1"});
  EXPECT_EQ(engine.sale().tax[0], 17);
}

TEST_F(RegisterEngineTest, PresetPricesAndTheZeroPriceRule) {
  keys({"D1"});
  EXPECT_EQ(sink.tape.back(), tapeLine("1    ", "2.50", "1", "TX."));

  RegisterSettings refuseZero = exampleSettings();
  refuseZero.zeroPriceRule = 1;
  startWith(refuseZero);
  // A zero preset under zeroPriceRule 1 is refused with a signal, while a keyed zero registers
  // nothing.
  keys({"D2"});  // preset 0
  EXPECT_EQ(sink.signals, 1);
  keys({"0", "D2"});  // a keyed 0 is ignored without a sound
  EXPECT_EQ(sink.signals, 1);
  EXPECT_TRUE(sink.tape.empty());
  EXPECT_TRUE(engine.sale().amounts.empty());
}

TEST_F(RegisterEngineTest, DepartmentWithoutPresetPriceOrProgrammingIsRefused) {
  keys({"D4"});        // not programmed
  // The C after the refused key clears the keyed 100, so D3 is tried from an empty entry.
  keys({"100", "D4", "C"});
  keys({"D3"});        // programmed, but no preset price
  EXPECT_EQ(sink.signals, 3);
  EXPECT_TRUE(sink.tape.empty());
  EXPECT_EQ(engine.totals(), TotalsRecord{});
}

TEST_F(RegisterEngineTest, VoidRightAfterARegistrationTakesItBackThenASecondVoidArms) {
  // A void straight after an item reverses its department posting and its tax, and books the
  // amount under Void. A second VOID with nothing left to take back arms void mode, so the next
  // registration goes in negative.
  keys({"100", "D1", "VOID"});
  EXPECT_EQ(sink.tape.back(), tapeLine("1    ", "-1.00", " ", "VD."));
  EXPECT_EQ(engine.saleSubtotal(), 0);
  EXPECT_EQ(engine.sale().tax[0], 0);
  EXPECT_EQ(engine.totals().departments[0], (CountedAmount{0, 0}));
  EXPECT_EQ(engine.totals().kind(PostingKind::Void), (CountedAmount{-100, 1}));
  keys({"VOID"});
  EXPECT_EQ(engine.sale().lastKey, KeyCode::VoidArmed);
  keys({"200", "D2"});
  EXPECT_EQ(sink.tape.back(), tapeLine("2    ", "-2.00", "", "VD."));
  EXPECT_EQ(engine.saleSubtotal(), -200);
  EXPECT_EQ(sink.subtotal, "-2.00");
  EXPECT_EQ(sink.signals, 0);
}

// Department 1 has sold before: its count may go down without going below zero.
TotalsRecord departmentOneSold(std::int32_t count) {
  // Starting totals with department 1 at 10.00 and the given count.
  TotalsRecord totals;
  totals.departments[0] = {1000, count};
  return totals;
}

TEST_F(RegisterEngineTest, KeyedAmountThenVoidVoidsThePresetPrice) {
  startWith(exampleSettings(), departmentOneSold(4));
  // The keyed 100 is set aside and D1's 2.50 preset is voided, so the department goes from 10.00
  // and 4 to 7.50 and 3.
  keys({"100", "VOID", "D1"});
  EXPECT_THAT(sink.tape, ElementsAre(tapeLine("1    ", "-2.50", "", "VD.")));
  EXPECT_EQ(engine.totals().departments[0], (CountedAmount{750, 3}));
}

// The file reader takes department 1's count outside -100000..100000 for damage and drops every
// total, so no key may take it there: the key is refused and nothing changes.
TEST_F(RegisterEngineTest, DepartmentOneCountNeverLeavesWhatTheFileReaderAccepts) {
  struct Case {
    std::int32_t countBefore;
    std::initializer_list<std::string_view> item;
    const char* what;
  };
  // Each case sits one registration from a limit: a sale at the top, a quantity of 2 from one
  // below it, a void at the bottom, and a refunded quantity of 2 from one above it.
  const Case cases[] = {
      {kMostDepartmentOneCount, {"100", "D1"}, "one sale past the limit"},
      {kMostDepartmentOneCount - 1, {"2", "QTY", "100", "D1"}, "a quantity past the limit"},
      {kLeastDepartmentOneCount, {"100", "VOID", "D1"}, "a void past the lower limit"},
      {kLeastDepartmentOneCount + 1, {"REF", "2", "QTY", "150", "D1"}, "a refund past the lower limit"},
  };
  for (const Case& c : cases) {
    startWith(exampleSettings(), departmentOneSold(c.countBefore));
    keys(c.item);
    EXPECT_EQ(sink.signals, 1) << c.what;
    EXPECT_EQ(engine.totals(), departmentOneSold(c.countBefore)) << c.what;
  }
  startWith(exampleSettings(), departmentOneSold(kMostDepartmentOneCount - 1));
  keys({"100", "D1"});
  EXPECT_EQ(sink.signals, 0);
  EXPECT_EQ(engine.totals().departments[0].count, kMostDepartmentOneCount);
}

TEST_F(RegisterEngineTest, VoidsTakeBackExactlyTheTaxTheirItemAdded) {
  struct Case {
    std::initializer_list<std::string_view> before;
    std::initializer_list<std::string_view> item;
    const char* what;
  };
  const Case cases[] = {
      {{}, {"2", "QTY", "150", "D1"}, "quantity line"},
      {{}, {"TAXSHIFT", "150", "D2"}, "tax-shifted untaxed department"},
      {{}, {"TAXSHIFT", "1", "PLU"}, "tax-shifted PLU"},
      {{"150", "D1"}, {"1000", "DISC"}, "discount"},
      {{"150", "D1"}, {"50", "REF"}, "reduction"},
      {{"150", "D2", "TAXSHIFT", "D1"}, {"1500", "DISC"}, "discount after a tax shift"},
  };
  // Each case notes the sale and total taxes, registers one nonzero line and voids it, then
  // expects both tax arrays back where they were with no signal.
  for (const Case& c : cases) {
    startWith(exampleSettings());
    keys(c.before);
    const TaxAmounts saleTax = engine.sale().tax;
    const TaxAmounts totalTax = engine.totals().taxTotals;
    keys(c.item);
    EXPECT_NE(engine.sale().amounts.back(), 0) << c.what;
    keys({"VOID"});
    EXPECT_EQ(engine.sale().tax, saleTax) << c.what;
    EXPECT_EQ(engine.totals().taxTotals, totalTax) << c.what;
    EXPECT_EQ(sink.signals, 0) << c.what;
  }
}

TEST_F(RegisterEngineTest, VoidingARefundedQuantityRestoresTheDepartment) {
  // A refunded quantity moves department 2 down by 3.00 and 2, while the Refund kind counts 2
  // upward. Voiding it restores both and books +3.00 under Void.
  keys({"REF", "2", "QTY", "150", "D2"});
  EXPECT_EQ(engine.totals().departments[1], (CountedAmount{-300, -2}));
  EXPECT_EQ(engine.totals().kind(PostingKind::Refund), (CountedAmount{-300, 2}));
  keys({"VOID"});
  EXPECT_EQ(engine.totals().departments[1], (CountedAmount{0, 0}));
  EXPECT_EQ(engine.totals().kind(PostingKind::Refund), (CountedAmount{0, 0}));
  EXPECT_EQ(engine.totals().kind(PostingKind::Void), (CountedAmount{300, 2}));
  EXPECT_EQ(engine.saleSubtotal(), 0);
}

TEST_F(RegisterEngineTest, TaxShiftTurnsTheDepartmentsTaxAround) {
  // Department 1 is normally taxed and department 2 is not; TAXSHIFT flips this, as the TX mark
  // and tax[0] show.
  keys({"TAXSHIFT", "100", "D1"});
  EXPECT_EQ(sink.tape.back(), tapeLine("1    ", "1.00", "", "."));
  EXPECT_EQ(engine.sale().tax[0], 0);
  keys({"TAXSHIFT", "100", "D2"});
  EXPECT_EQ(sink.tape.back(), tapeLine("2    ", "1.00", "1", "TX."));
  EXPECT_EQ(engine.sale().tax[0], 6);
  keys({"100", "D2"});  // the shift lasts one registration
  EXPECT_EQ(engine.sale().tax[0], 6);
}

TEST_F(RegisterEngineTest, IdentificationNumberAndReductionWithoutDepartment) {
  keys({"1234", "ST"});
  EXPECT_EQ(sink.tape.back(), tapeLine("", "1234", "", "#."));
  EXPECT_EQ(engine.sale().entry, 0);
  // This reduction follows no department and so carries no tax. Voiding it zeroes the Reduction
  // kind and books +0.50 under Void.
  keys({"50", "REF", "VOID"});
  EXPECT_EQ(sink.tape.back(), tapeLine("", "0.50", "", "VD."));
  EXPECT_EQ(engine.totals().kind(PostingKind::Reduction), (CountedAmount{0, 0}));
  EXPECT_EQ(engine.totals().kind(PostingKind::Void), (CountedAmount{50, 1}));
  EXPECT_EQ(engine.saleSubtotal(), 0);
}

TEST_F(RegisterEngineTest, SplitTenderingTakesCashThenChargesTheBalance) {
  // 20.00 tendered against 25.00 leaves 5.00 shown as a partial tender, and CHARGE then takes the
  // balance and closes the sale.
  keys({"2500", "D2", "2000", "TOTAL"});
  EXPECT_EQ(sink.display, "5.00");
  EXPECT_EQ(engine.sale().lastKey, KeyCode::PartialTender);
  keys({"CHARGE"});
  EXPECT_EQ(sink.tape[1], tapeLine("", "20.00", "", "CA."));
  EXPECT_EQ(sink.tape[2], tapeLine("", "5.00", "", "CH."));
  EXPECT_EQ(sink.tape[3], "total price :25.00");
  EXPECT_EQ(engine.totals().kind(PostingKind::Cash), (CountedAmount{2000, 1}));
  EXPECT_EQ(engine.totals().kind(PostingKind::Charge), (CountedAmount{500, 1}));
}

TEST_F(RegisterEngineTest, NothingJoinsOrLeavesASaleOnceAPartialTenderIsTaken) {
  keys({"2500", "D2", "2000", "TOTAL"});
  const auto totals = engine.totals();
  const auto sale = engine.sale().amounts;
  // Each attempt must signal once and is then cleared with C, so no line is added, removed or
  // voided once money has been taken.
  for (auto attempt : {std::initializer_list<std::string_view>{"100", "D1"}, {"D1"}, {"1", "PLU"}, {"VOID"},
                       {"100", "REF"}, {"ST", "DISC"}}) {
    const int before = sink.signals;
    keys(attempt);
    EXPECT_EQ(sink.signals, before + 1);
    keys({"C"});
  }
  EXPECT_EQ(engine.totals(), totals);
  EXPECT_EQ(engine.sale().amounts, sale);
  keys({"500", "TOTAL"});
  EXPECT_EQ(engine.sale().lastKey, KeyCode::SaleClosed);
}

TEST_F(RegisterEngineTest, VatPricesIncludeTaxesDividedByTaxOnePlusHundredPercent) {
  RegisterSettings vat = exampleSettings();
  vat.taxSystem = kVatTax;
  // Rates are in hundredths of a percent, so 1000 is 10%. VAT prices already hold the tax, so
  // 11.00 yields 1.00 and 0.50, and the cash line stays at 11.00.
  vat.taxRates = {1000, 500, 0, 0};
  vat.departmentStatus[0] = 5;  // taxes 1 and 2
  startWith(vat);
  keys({"1100", "D1", "TOTAL"});
  EXPECT_EQ(engine.totals().taxTotals[0], 100);  // 1100 x 1000 / 11000
  EXPECT_EQ(engine.totals().taxTotals[1], 50);   // 1100 x 500 / 11000
  EXPECT_EQ(sink.tape[1], tapeLine("", "1.00", "1", "TX."));
  EXPECT_EQ(sink.tape[2], tapeLine("", "0.50", "2", "TX."));
  EXPECT_EQ(sink.tape[3], tapeLine("", "11.00", "", "CA."));  // taxes not added
}

TEST_F(RegisterEngineTest, DigitsStopAtEightAndTendersNeedASale) {
  // The entry holds eight digits, so the ninth is refused and the display shows the eight at two
  // decimals.
  keys({"12345678", "9"});
  EXPECT_EQ(sink.display, "123456.78");
  EXPECT_EQ(sink.signals, 1);
  // With no sale open, four of these five keys sound, which takes the count to five, and nothing
  // prints.
  keys({"C", "TOTAL", "CHARGE", "CHECK", "ST"});
  EXPECT_EQ(sink.signals, 5);
  EXPECT_TRUE(sink.tape.empty());
}

TEST_F(RegisterEngineTest, ReportModesRefuseDigitsAndDepartmentsWithTheMessage) {
  RegisterSettings report = exampleSettings();
  report.operateMode = kReportMode;
  startWith(report);
  keys({"1", "D1"});
  EXPECT_THAT(sink.messages, ElementsAre(std::string(kOperateModeMessage), std::string(kOperateModeMessage)));
  EXPECT_EQ(sink.signals, 0);
  EXPECT_TRUE(sink.tape.empty());
}

TEST_F(RegisterEngineTest, ManagementReportWithNoSalesPrintsZerosAndResetsInModeThree) {
  TotalsRecord totals;
  totals.departments[0] = {500, 4};
  RegisterSettings reset = exampleSettings();
  reset.operateMode = kReportAndResetMode;
  startWith(reset, totals);
  // TOTAL in report-and-reset mode prints each department's count, padded to three digits, above
  // its amount, including zeros for an unsold department, and then empties every total.
  keys({"TOTAL"});
  EXPECT_EQ(sink.tape[0], tapeLine("", "004", "", "."));
  EXPECT_EQ(sink.tape[1], tapeLine("1    ", "5.00", "1", "TX."));
  EXPECT_EQ(sink.tape[2], tapeLine("", "000", "", "."));
  EXPECT_EQ(sink.tape[3], tapeLine("2    ", "0.00", "", "."));
  EXPECT_EQ(engine.totals(), TotalsRecord{});
  EXPECT_EQ(sink.tape[sink.tape.size() - 6], tapeLine("", "0.00", "#", "CK."));
}

TEST_F(RegisterEngineTest, PluReportsListProgrammedPlusAndOnlyThoseSold) {
  RegisterSettings report = exampleSettings();
  report.operateMode = kReportMode;
  startWith(report);
  keys({"PLU"});
  EXPECT_EQ(sink.tape, withTrailer({tapeLine("01", "0.00", "", "."), tapeLine("1    ", "1.50", "1", "TX."),
                                    tapeLine("99", "0.00", "", "."), tapeLine("2    ", "3.00", "", ".")}));

  TotalsRecord totals;
  totals.pluSales[1] = 2;
  totals.pluSales[5] = 3;  // sold, but no longer programmed
  report.operateMode = kReportAndResetMode;
  // In reset mode, the report lists only programmed PLUs that sold, so PLU 5 is left out, and the
  // totals, pluSales included, stay as they were.
  startWith(report, totals);
  keys({"PLU"});
  EXPECT_EQ(sink.tape, withTrailer({"01" + tapeLine("", "002", "", "."), tapeLine("", "3.00", "", ".")}));
  EXPECT_EQ(engine.totals(), totals);
}

TEST_F(RegisterEngineTest, PluRegistrationCountsSalesIncludingPluNinetyNine) {
  // PLU 1 registers 1.50 taxed in department 1 and PLU 99 registers 3.00 in department 2. Each
  // adds one to its pluSales entry, and voiding PLU 99 takes that one back.
  keys({"1", "PLU", "99", "PLU"});
  EXPECT_EQ(sink.tape[0], tapeLine("01", "1.50", "1", "TX."));
  EXPECT_EQ(sink.tape[1], tapeLine("99", "3.00", "", "."));
  EXPECT_EQ(engine.totals().pluSales[1], 1);
  EXPECT_EQ(engine.totals().pluSales[99], 1);
  EXPECT_EQ(engine.totals().departments[1], (CountedAmount{300, 1}));
  keys({"VOID"});
  EXPECT_EQ(sink.tape.back(), tapeLine("99", "-3.00", "", "VD."));
  EXPECT_EQ(engine.totals().pluSales[99], 0);
  keys({"0", "PLU", "100", "PLU", "5", "PLU"});  // out of range, not programmed
  EXPECT_EQ(sink.signals, 3);
}

TEST_F(RegisterEngineTest, DiscountsAtTheKeyedAndThePresetRate) {
  // A keyed 1500 is a 15.00% rate, so 10.00 gets -1.50. ST DISC then takes 5% of 8.50, which is
  // 42.5, cut to 42, so discounts total -1.92.
  keys({"1000", "D2", "1500", "DISC"});
  EXPECT_EQ(sink.tape[1], tapeLine("", "15.00", "", "%."));
  EXPECT_EQ(sink.tape[2], tapeLine("", "-1.50", "-  ", "."));
  keys({"ST", "DISC"});  // 5 % of the 8.50 subtotal, truncated
  EXPECT_EQ(sink.tape.back(), tapeLine("", "-0.42", "-  ", "."));
  EXPECT_EQ(engine.totals().kind(PostingKind::Discount), (CountedAmount{-192, 2}));
  EXPECT_EQ(sink.subtotal, "8.08");
}

TEST_F(RegisterEngineTest, ReductionAgainstTheLastDepartmentCarriesItsTax) {
  // 10.00 in department 1 adds 55 tax, and the -1.00 reduction removes 5.5 rounded away from zero,
  // which is 6.
  keys({"1000", "D1", "100", "REF"});
  EXPECT_EQ(sink.tape.back(), tapeLine("", "-1.00", "-  ", "."));
  EXPECT_EQ(engine.totals().kind(PostingKind::Reduction), (CountedAmount{-100, 1}));
  EXPECT_EQ(engine.sale().tax[0], 55 - 6);
}

TEST_F(RegisterEngineTest, ReceivedOnAccountAndPaidOutOnlyOutsideASale) {
  // Each RA and PO prints as its own receipt with the five-line trailer, so PO's line sits at
  // index 6 and its trailer's first line ends in 02 rather than 01.
  keys({"500", "RA"});
  EXPECT_EQ(sink.tape[0], tapeLine("", "5.00", "", "RA."));
  keys({"300", "PO"});
  EXPECT_EQ(sink.tape[6], tapeLine("", "-3.00", "", "PO."));
  EXPECT_EQ(sink.tape[7], "09: 05: 07        02.");
  // RA during an open sale is refused with one signal, which leaves the sale's 1.00 and the
  // earlier RA total untouched.
  keys({"100", "D1", "C", "500", "RA"});  // the open sale would be dropped
  EXPECT_EQ(sink.signals, 1);
  EXPECT_EQ(engine.saleSubtotal(), 100);
  EXPECT_EQ(engine.totals().kind(PostingKind::ReceivedOnAccount), (CountedAmount{500, 1}));
}

TEST_F(RegisterEngineTest, ClearAbandonsTheSaleButKeepsItsPostings) {
  // CLEAR feeds one blank tape line and drops the sale's lines and tax, but the department posting
  // already made stays in the totals.
  keys({"100", "D1", "CLEAR"});
  EXPECT_THAT(sink.tape, ElementsAre(""));
  EXPECT_EQ(sink.subtotal, "0.00");
  EXPECT_TRUE(engine.sale().amounts.empty());
  EXPECT_EQ(engine.sale().tax, TaxAmounts{});
  EXPECT_EQ(engine.totals().departments[0], (CountedAmount{100, 1}));
}

TEST_F(RegisterEngineTest, ReceiptModeTrailerAndClerkLogon) {
  RegisterSettings receipt = exampleSettings();
  receipt.operateMode = kReceiptMode;
  receipt.dateMode = 1;
  startWith(receipt);
  engine.logOnClerk(3);
  keys({"100", "D2", "TOTAL"});
  EXPECT_THAT(sink.tape, ElementsAre("( 3 ).", tapeLine("2    ", "1.00", "", "."), tapeLine("", "1.00", "", "CA."),
                                     "total price :1.00", "09: 05: 07        01.", "--------------------", ".", ".",
                                     ".", ".3.", "12-12-26        ."));
}

TEST_F(RegisterEngineTest, SettingsFromTheDialogForgetTheKeyHistoryButKeepTheSale) {
  keys({"100", "D1", "2"});
  engine.applySettings(exampleSettings());
  EXPECT_EQ(engine.sale().lastKey, KeyCode::None);
  EXPECT_EQ(engine.sale().prevKey, KeyCode::None);
  EXPECT_EQ(engine.saleSubtotal(), 100);
}

TEST_F(RegisterEngineTest, AmountsBeyondThirtyTwoBitsAreRefusedNotWrapped) {
  struct Case {
    std::initializer_list<std::string_view> keys;
    const char* what;
  };
  // The last key of each sequence would take a product or the sale subtotal past what checkedMoney
  // accepts, and must be refused with one signal.
  const Case cases[] = {
      {{"99999999", "QTY", "99999999", "D2"}, "quantity x price"},
      {{"99999999", "D2", "99999999", "DISC"}, "discount product"},
      {{"20", "QTY", "99999999", "D2", "99999999", "D2", "99999999", "D2"}, "sale subtotal"},
  };
  for (const Case& c : cases) {
    startWith(exampleSettings());
    keys(c.keys);
    EXPECT_EQ(sink.signals, 1) << c.what;
    EXPECT_LE(engine.saleSubtotal(), std::numeric_limits<Money>::max()) << c.what;
  }
  // The refused key changed nothing.
  startWith(exampleSettings());
  // 20 × 99,999,999 plus 99,999,999 is 2,099,999,979. One more 99,999,999 would pass the Money
  // limit, so it is refused.
  keys({"20", "QTY", "99999999", "D2", "99999999", "D2"});
  const auto before = engine.totals();
  keys({"99999999", "D2"});
  EXPECT_EQ(sink.signals, 1);
  EXPECT_EQ(engine.totals(), before);
  EXPECT_EQ(engine.saleSubtotal(), 2099999979);
}

TEST_F(RegisterEngineTest, TotalsNearTheLimitRefuseTheSaleThatWouldOverflowThem) {
  TotalsRecord full;
  // Department 2 sits 50 below the Money maximum, so a 1.00 sale would overflow it and is refused
  // before it joins the sale.
  full.departments[1] = {std::numeric_limits<Money>::max() - 50, 1};
  startWith(exampleSettings(), full);
  keys({"100", "D2"});
  EXPECT_EQ(sink.signals, 1);
  EXPECT_TRUE(engine.sale().amounts.empty());
  EXPECT_EQ(engine.totals(), full);
}

TEST_F(RegisterEngineTest, VatRateOfMinusHundredPercentIsRefusedNotDividedByZero) {
  RegisterSettings broken = exampleSettings();
  broken.taxSystem = kVatTax;
  // -10000 is -100%, so the VAT divisor of 100% plus the rate is zero; a taxed registration is
  // refused whether the tax comes from the department or from TAXSHIFT.
  broken.taxRates[0] = -10000;
  startWith(broken);
  keys({"100", "D1", "C", "TAXSHIFT", "100", "D2", "C"});
  EXPECT_EQ(sink.signals, 2);
  keys({"100", "D2", "1000", "DISC"});  // untaxed: no tax to work out
  EXPECT_EQ(sink.signals, 2);
}

}  // namespace
}  // namespace tolvarin::testing
