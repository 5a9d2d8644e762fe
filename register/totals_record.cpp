/*
 * Keeps the running totals. A posting goes either to one department's pair or to the pair of its
 * kind, and tax and PLU sales are summed in arrays of their own. Every sum passes through
 * checkedMoney, and each new value is computed before anything is stored.
 */
#include "register/totals_record.h"

#include <cassert>

namespace tolvarin {
namespace {

// Indexed by the PostingKind value, so DepartmentSale's "CA" is entry 0 and the array holds one
// more name than kinds has pairs.
constexpr std::array<std::string_view, kKindTotalCount + 1> kKindNames{
    "CA", "VD", "REF", "REFDEPART", "CHECK", "CHARGE", "RA", "PO", "%", "CASH"};

// kinds has no pair for DepartmentSale, so each other kind sits one below its enum value: Void (1)
// maps to 0, and Cash (9) maps to 8.
std::size_t kindIndex(PostingKind kind) {
  assert(kind != PostingKind::DepartmentSale);
  return static_cast<std::size_t>(kind) - 1;
}

// Both new values are computed before either is stored. If checkedMoney throws on the count, the
// amount has not yet changed.
void addTo(CountedAmount& pair, std::int64_t amount, std::int64_t count) {
  const Money newAmount = checkedMoney(pair.amount + amount);
  const Money newCount = checkedMoney(pair.count + count);
  pair = {newAmount, newCount};
}

}  // namespace

std::string_view postingKindName(PostingKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

CountedAmount& TotalsRecord::kind(PostingKind which) { return kinds[kindIndex(which)]; }
const CountedAmount& TotalsRecord::kind(PostingKind which) const { return kinds[kindIndex(which)]; }

void TotalsRecord::post(int department, std::int64_t amount, PostingKind which, std::int64_t count) {
  if (which != PostingKind::DepartmentSale) {
    addTo(kind(which), amount, count);
  } else if (department >= 1 && department <= kDepartmentCount) {
    CountedAmount& pair = departments[static_cast<std::size_t>(department - 1)];
    // Department 1's count has its own narrower range, checked before anything is added.
    if (department == 1) {
      const std::int64_t newCount = pair.count + count;
      if (newCount < kLeastDepartmentOneCount || newCount > kMostDepartmentOneCount) throw AmountOverflow{};
    }
    addTo(pair, amount, count);
  }
}

void TotalsRecord::addTax(int tax, std::int64_t amount) {
  // tax counts from 1: tax 1 is taxTotals[0].
  auto& total = taxTotals[static_cast<std::size_t>(tax - 1)];
  total = checkedMoney(total + amount);
}

void TotalsRecord::addPluSale(int plu, std::int64_t count) {
  // PLU numbers outside 1..kPluCount are ignored, so entry 0 is never written here.
  if (plu < 1 || plu > kPluCount) return;
  auto& sales = pluSales[static_cast<std::size_t>(plu)];
  sales = checkedMoney(sales + count);
}

}  // namespace tolvarin
