// Presses long runs of random keys in random settings and checks that the books balance
// after every key.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "register/money.h"
#include "register/register_engine.h"
#include "register/tests/recording_sink.h"

namespace tolvarin::testing {
namespace {

// Draws one configuration, mostly inside the usual ranges but sometimes outside them (report mode,
// huge discount or tax rates, negative presets), so that the engine's guards are reached as well.
RegisterSettings randomSettings(std::mt19937& random) {
  auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  RegisterSettings s;
  s.operateMode = pick(0, 9) == 0 ? kReportMode : pick(0, 1);
  s.zeroPriceRule = pick(0, 1);
  s.discountRate = pick(0, 3) == 0 ? pick(0, 99999999) : pick(0, 2000);
  s.taxSystem = pick(0, 2);
  for (auto& rate : s.taxRates) rate = pick(0, 5) == 0 ? pick(-20000, 2000000000) : pick(0, 2500);
  for (auto& status : s.departmentStatus) status = pick(-1, 14);
  for (auto& preset : s.departmentPreset) preset = pick(0, 4) == 0 ? pick(-1, 0) : pick(1, 100000);
  for (auto& plu : s.plu) plu = {pick(1, 8), 0, pick(0, 2) == 0 ? kNotProgrammed : pick(0, 50000)};
  s.decimals = pick(0, 3);
  // One run in ten then overwrites decimals, tax system, every preset and some statuses and PLU
  // fields with unrestricted 32-bit values.
  if (pick(0, 9) == 0) {
    // A damaged file: any number in any field.
    auto anyNumber = [&random] { return static_cast<std::int32_t>(random()); };
    s.operateMode = pick(0, 1) ? anyNumber() : s.operateMode;
    s.decimals = anyNumber();
    s.taxSystem = anyNumber();
    for (auto& status : s.departmentStatus) status = pick(0, 1) ? anyNumber() : status;
    for (auto& preset : s.departmentPreset) preset = anyNumber();
    for (auto& plu : s.plu) plu = {pick(0, 1) ? anyNumber() : plu.department, anyNumber(), plu.price};
  }
  return s;
}

// Department amounts plus reductions and discounts: what the registered items add up to.
std::int64_t registeredNet(const TotalsRecord& t) {
  // Widening the reduction amount first makes the whole sum 64-bit, so adding every department
  // total cannot wrap during the comparison.
  std::int64_t net = t.kind(PostingKind::Reduction).amount + static_cast<std::int64_t>(t.kind(PostingKind::Discount).amount);
  for (const auto& department : t.departments) net += department.amount;
  return net;
}

// Cash, check and charge taken so far, summed in 64 bits; the difference across one key is what
// that key took in.
std::int64_t tendered(const TotalsRecord& t) {
  return static_cast<std::int64_t>(t.kind(PostingKind::Cash).amount) + t.kind(PostingKind::Check).amount +
         t.kind(PostingKind::Charge).amount;
}

std::int64_t sum(const SaleAmounts& amounts) { return amounts.sum(); }

TEST(RegisterRandomKeysTest, EveryKeyKeepsTheBooksBalanced) {
  // A fixed seed makes every run repeat exactly, so a failure can be replayed.
  std::mt19937 random(20261212);
  // Keys come in the phrases a cashier uses (an amount then a department, a quantity
  // line, a void...), mixed with single random keys, so that deep states are reached.
  auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto amount = [&] {
    std::vector<RegisterKey> digits;
    // One amount in ten has eight digits, the most an entry takes, which pushes products and
    // totals toward the overflow checks.
    const int length = pick(0, 9) == 0 ? 8 : pick(1, 4);
    for (int i = 0; i < length; ++i) digits.push_back(digitKey(pick(0, 9)));
    return digits;
  };
  auto department = [&] { return departmentKey(pick(1, 8)); };
  auto phrase = [&]() -> std::vector<RegisterKey> {
    auto join = [](std::vector<RegisterKey> keys, std::initializer_list<RegisterKey> more) {
      keys.insert(keys.end(), more);
      return keys;
    };
    switch (pick(0, 11)) {
      case 0: return join(amount(), {department()});
      case 1: return join(amount(), {RegisterKey::Plu});
      case 2: {
        auto keys = join(amount(), {RegisterKey::Quantity});
        const auto unit = amount();
        keys.insert(keys.end(), unit.begin(), unit.end());
        return join(keys, {department()});
      }
      case 3: return join(amount(), {pick(0, 1) ? RegisterKey::Refund : RegisterKey::Discount});
      case 4: return join(amount(), {pick(0, 1) ? RegisterKey::Cash : RegisterKey::Check});
      case 5: return {RegisterKey::Void};
      case 6: return {RegisterKey::Refund};
      case 7: return {RegisterKey::TaxShift};
      case 8: return join(amount(), {pick(0, 1) ? RegisterKey::ReceivedOnAccount : RegisterKey::PaidOut});
      case 9: return {RegisterKey::Subtotal, pick(0, 1) ? RegisterKey::Discount : RegisterKey::Cash};
      case 10: return {department()};
      // The last case presses any key at all, including keys that no phrase uses.
      default: return {static_cast<RegisterKey>(pick(0, kRegisterKeyCount - 1))};
    }
  };
  int salesClosed = 0;
  int itemsVoided = 0;
  int keysPressed = 0;
  for (int run = 0; run < 200; ++run) {
    RecordingSink sink;
    RegisterEngine engine(sink);
    const RegisterSettings settings = randomSettings(random);
    engine.load(settings, TotalsRecord{});
    engine.start();
    std::int64_t tenderedThisSale = 0;
    std::vector<RegisterKey> pending;
    for (int press = 0; press < 400; ++press, ++keysPressed) {
      if (pending.empty()) {
        pending = phrase();
        // The phrase is reversed so that back and pop_back hand out its keys in their original
        // order.
        std::reverse(pending.begin(), pending.end());
      }
      const RegisterKey key = pending.back();
      pending.pop_back();
      // These are copies of the state before the key, because sale() and totals() are read by
      // reference again afterwards.
      const SaleState before = engine.sale();
      const TotalsRecord totalsBefore = engine.totals();
      const int signalsBefore = sink.signals;
      engine.press(key);
      const SaleState& after = engine.sale();
      const TotalsRecord& totals = engine.totals();
      SCOPED_TRACE("run " + std::to_string(run) + " key " + std::to_string(press) + " (" +
                   std::to_string(static_cast<int>(key)) + ")");

      // A Void counts as taking an item back only when it added a line to the sale.
      if (key == RegisterKey::Void && after.amounts.size() > before.amounts.size()) ++itemsVoided;
      // An error signal means the key was refused, and a refused key must leave the totals and the
      // sale's lines exactly as they were.
      if (sink.signals != signalsBefore) {
        ASSERT_EQ(totals, totalsBefore) << "a refused key posted";
        ASSERT_EQ(after.amounts, before.amounts);
        continue;
      }
      // Closing a sale empties its lines while the totals keep what it posted, so on that key the
      // net must not move. On any other accepted key, the totals must move by exactly what the
      // sale's lines moved.
      const bool saleEnded = after.amounts.empty() && !before.amounts.empty();
      const std::int64_t netChange = registeredNet(totals) - registeredNet(totalsBefore);
      ASSERT_EQ(netChange, saleEnded ? 0 : sum(after.amounts) - sum(before.amounts))
          << "the totals moved apart from the sale";
      for (int k = 0; k < kTaxCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const std::int64_t totalsTax = static_cast<std::int64_t>(totals.taxTotals[index]) - totalsBefore.taxTotals[index];
        ASSERT_EQ(totalsTax, saleEnded ? 0 : static_cast<std::int64_t>(after.tax[index]) - before.tax[index]);
      }
      // While the sale has lines and balanceDue is zero, the subtotal shown must be the sum of the
      // lines in this run's decimals.
      if (!after.amounts.empty() && after.balanceDue == 0) {
        ASSERT_EQ(engine.subtotalText(), formatAmount(sum(after.amounts), settings.decimals));
      }
      tenderedThisSale += tendered(totals) - tendered(totalsBefore);
      // Clear abandons the sale, so what was tendered toward it no longer has to match a closing
      // total.
      if (key == RegisterKey::Clear) tenderedThisSale = 0;
      // A key counts as a close only when it moves lastKey into SaleClosed and empties the sale;
      // the money taken must then equal saleTotal exactly.
      if (after.lastKey == KeyCode::SaleClosed && before.lastKey != KeyCode::SaleClosed && saleEnded) {
        ASSERT_EQ(tenderedThisSale, after.saleTotal) << "a closed sale was not paid exactly";
        tenderedThisSale = 0;
        ++salesClosed;
      }
    }
  }
  EXPECT_EQ(keysPressed, 200 * 400);
  // The runs reach real sales, not just refused keys.
  EXPECT_GT(salesClosed, 1000);
  EXPECT_GT(itemsVoided, 300);
}

}  // namespace
}  // namespace tolvarin::testing
