// The TAX key and the three cost/sell/margin pairs.
#include <gtest/gtest.h>

#include "core/calculator_texts.h"
#include "core/engine.h"
#include "core/tests/key_sequence.h"
#include "core/tests/recording_host.h"

namespace zentivo::core {
namespace {

using testing::pressKeys;
using testing::RecordingHost;

// Builds one tax entry: index, name and rate text. By default it is enabled and taxes the price,
// not the earlier taxes.
TaxTable::Entry tax(int index, const char* name, const char* rate, bool onTop = false, bool enabled = true) {
  return {index, TaxRecord{.enabled = enabled, .name = name, .rateText = rate, .onTopOfTaxes = onTop}};
}

// One TAX press case: a label, the precision code, the price typed, the table returned, and the
// expected display.
struct TaxCase {
  const char* name;
  int precision;
  const char* price;
  TaxTable table;
  const char* display;
};

// 140 + 5% = 147. With 10% on top of a 5% tax, 100 + 5 + 10.5 = 115.5, and without on-top 100 + 5
// + 10 = 115. In the cents case, 0.005 is rounded to 0.01 twice to give 0.12. The disabled and
// unnamed taxes add nothing, leaving 101. The rate "abc" adds nothing while "5.5.1" adds 5.5.
TEST(TaxKey, AddsEachEnabledTaxRoundedToTheDisplay) {
  const TaxCase cases[] = {
      {"one tax", 0, "140", {1, {tax(1, "GST", "5")}}, "147"},
      {"tax on tax", 0, "100", {2, {tax(1, "GST", "5"), tax(2, "PST", "10", true)}}, "115.5"},
      {"on the price", 0, "100", {2, {tax(1, "GST", "5"), tax(2, "PST", "10")}}, "115"},
      {"cents", 3, "0.1", {2, {tax(1, "A", "5"), tax(2, "B", "5")}}, "0.12"},  // 0.005 twice rounds up twice
      {"no table", 0, "100", {}, "100"},
      {"disabled and unnamed", 0, "100", {3, {tax(1, "A", "5", false, false), tax(2, "", "5"), tax(3, "C", "1")}}, "101"},
      {"bad rate", 0, "100", {2, {tax(1, "A", "abc"), tax(2, "B", "5.5.1")}}, "105.5"},
  };
  for (const auto& c : cases) {
    RecordingHost host;
    CalculatorEngine engine(host, {.precisionCode = c.precision}, [&] { return c.table; });
    pressKeys(engine, std::string(c.price) + " TAX");
    EXPECT_EQ(engine.display(), c.display) << c.name;
    // After TAX nothing is pending, the next digit starts a new number, and the item counter stays
    // at 1.
    EXPECT_EQ(engine.pending(), PendingOp::None) << c.name;
    EXPECT_TRUE(engine.expectsNewNumber()) << c.name;
    EXPECT_EQ(engine.tape().itemCounter(), 1) << c.name;
  }
}

// The price line comes first, then one line per tax with its own amount, a 28-dash separator, and
// the total.
TEST(TaxKey, TapeShowsEveryTaxAndTheTotal) {
  RecordingHost host;
  const TaxTable table{2, {tax(1, "GST", "5"), tax(2, "PST", "10", true)}};
  CalculatorEngine engine(host, {}, [&] { return table; });
  pressKeys(engine, "100 TAX");
  EXPECT_EQ(engine.tape().text(),
            "100.\r\nGST ( 5% ) TAX is:   5\r\nPST ( 10% ) TAX is:   10.5\r\n" + std::string(28, '-') +
                "\r\nTotal with TAX is:   115.5\r\n");
}

// Whether 140 came from = or is still a pending sum, TAX taxes the displayed 140.
TEST(TaxKey, PriceIsTheDisplayedResult) {
  RecordingHost host;
  const TaxTable table{1, {tax(1, "GST", "5")}};
  for (const char* keys : {"100 + 40 = TAX", "100 + 40 + TAX"}) {
    CalculatorEngine engine(host, {}, [&] { return table; });
    pressKeys(engine, keys);
    EXPECT_EQ(engine.display(), "147") << keys;
    EXPECT_NE(engine.tape().text().find("\r\n140\r\nGST ( 5% ) TAX is:   7\r\n"), std::string::npos) << engine.tape().text();
  }
}

// The table function is called again at each press, so a changed rate, 10 then 20, takes effect at
// once.
TEST(TaxKey, ReadsTheTableAtEveryPress) {
  RecordingHost host;
  int reads = 0;
  CalculatorEngine engine(host, {}, [&] {
    ++reads;
    return TaxTable{1, {tax(1, "VAT", reads == 1 ? "10" : "20")}};
  });
  pressKeys(engine, "100 TAX");
  EXPECT_EQ(engine.display(), "110");
  pressKeys(engine, "100 TAX");
  EXPECT_EQ(engine.display(), "120");
}

struct MarginCase {
  const char* keys;
  const char* display;
  const char* tapeLine;
};

// Sell 1.25 with 20% margin gives cost 1.25 × 0.8 = 1. Cost 1 with 20% gives sell 1 / 0.8 = 1.25.
// Cost 1 and sell 1.25 give margin 0.25 / 1.25 = 20%. A zero sell price prints an error and shows
// 0. A grouped saved cost still parses.
TEST(MarginKeys, SolveTheRetailTriangle) {
  const MarginCase cases[] = {
      {"1.25 SELL1 20 MAR1", "1", "Cost Price is:  1\r\n"},
      {"1.00 COST2 20 MAR2", "1.25", "Selling Price should be:  1.25\r\n"},
      {"1.00 COST3 1.25 SELL2", "20", "Profit Margin(%) is:  20\r\n"},
      {"1.00 COST3 0 SELL2", "0", "(Error: Sell Price of $0.00 cannot be used.)\r\n"},
      {"1000 COST3 1250 SELL2", "20", "Profit Margin(%) is:  20\r\n"},  // saved as "1,000."
  };
  for (const auto& c : cases) {
    RecordingHost host;
    CalculatorEngine engine(host, {}, [] { return TaxTable{}; });
    pressKeys(engine, c.keys);
    EXPECT_EQ(engine.display(), c.display) << c.keys;
    EXPECT_TRUE(engine.tape().text().ends_with(c.tapeLine)) << c.keys << "\n" << engine.tape().text();
    EXPECT_EQ(engine.pending(), PendingOp::None) << c.keys;
    // A margin result leaves nothing pending and the running subtotal at 0.
    EXPECT_EQ(engine.runningSubtotal(), 0) << c.keys;
  }
}

TEST(MarginKeys, LiveLineShowsTheSavedPrice) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, [] { return TaxTable{}; });
  pressKeys(engine, "1.25 SELL1 2");
  EXPECT_EQ(engine.tape().liveLine(), "Selling Price is 1.25, Margin(%) is:  2.");
}

// A second key whose own first key was not pressed before it, including a different pair's first,
// is ignored. The typed 20 stays and no separator prints.
TEST(MarginKeys, SecondKeyWithoutItsFirstDoesNothing) {
  for (const char* keys : {"20 MAR1", "20 MAR2", "20 SELL2", "1.25 SELL1 20 MAR2", "5 COST2 20 SELL2"}) {
    RecordingHost host;
    CalculatorEngine engine(host, {}, [] { return TaxTable{}; });
    pressKeys(engine, keys);
    EXPECT_EQ(engine.display(), "20.") << keys;
    EXPECT_EQ(engine.tape().text().find("---"), std::string::npos) << keys;
  }
}

}  // namespace
}  // namespace zentivo::core
