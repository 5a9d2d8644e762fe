// Corrections: void, refund / reduction, percent discount and tax shift.
#include "register/register_engine.h"

namespace tolvarin {

bool RegisterEngine::pressVoid() {
  SaleState& s = sale_;
  // The item is voided at once only when no amount is being keyed and the item is still voidable;
  // the mark is cleared afterwards, so a second Void press cannot take the same item back twice.
  if (s.lastKey != KeyCode::Digits && s.lastItem.voidable) {
    // Taking an item back after a partial tender would leave the fixed balance too high.
    if (s.balanceDue != 0) return false;
    voidLastItem();
    shiftKeys(KeyCode::None);
    s.lastItem.voidable = false;
    return true;
  }
  // With an amount keyed, the void is only armed: the keyed entry stays as it is and prevKey
  // remembers the digits.
  if (s.lastKey == KeyCode::Digits) {
    s.prevKey = KeyCode::Digits;
    s.lastKey = KeyCode::VoidArmed;
    return true;
  }
  if (s.lastKey == KeyCode::None || s.lastKey == KeyCode::Department || s.lastKey == KeyCode::SaleClosed) {
    s.prevKey = s.lastKey;
    s.lastKey = KeyCode::VoidArmed;  // the next department registration is voided
    return true;
  }
  // Reached only when the last item is not voidable and the last key is none of those accepted
  // above.
  return false;
}

// Takes back lastItem by posting the opposite of each posting its registration made, and subtracts
// the exact taxes stored with it.
void RegisterEngine::voidLastItem() {
  const LastItem item = sale_.lastItem;
  const Money amount = checkedMoney(-static_cast<std::int64_t>(item.amount));
  // The void takes back exactly the tax the registration added, whatever keys came since.
  addTaxes(item.taxes, -1);
  if (item.quantity != 0) {
    const std::int64_t count = item.quantity;
    const Money line = checkedMoney(count * amount);
    totals_.post(item.department, line, item.kind, -count);
    // A refunded line also took its units off the department; give them back.
    if (item.kind == PostingKind::Refund) totals_.post(item.department, line, PostingKind::DepartmentSale, count);
    totals_.post(item.department, line, PostingKind::Void, count);
    appendAmount(line);
    printPlain({"", std::to_string(item.quantity), "", "X."});
    print({"", amountText(amount), "", "@."});
    print({departmentLabel(item.department), amountText(line), "", "VD."});
    showSaleSubtotal();
  } else if (item.plu != 0) {
    totals_.post(item.department, amount, item.kind, -1);
    totals_.post(item.department, amount, PostingKind::Void, +1);
    totals_.addPluSale(item.plu, -1);
    appendAmount(amount);
    print({pluLabel(item.plu), amountText(amount), "", "VD."});
    showSaleSubtotal();
  } else if (item.department != 0) {
    totals_.post(item.department, amount, item.kind, -1);
    if (item.kind == PostingKind::Refund) totals_.post(item.department, amount, PostingKind::DepartmentSale, +1);
    totals_.post(item.department, amount, PostingKind::Void, +1);
    print({departmentLabel(item.department), amountText(amount), " ", "VD."});
    appendAmount(amount);
    showSaleSubtotal();
  } else {
    // A reduction or discount with no department.
    totals_.post(0, amount, item.kind, -1);
    totals_.post(0, amount, PostingKind::Void, +1);
    appendAmount(amount);
    print({"", amountText(amount), "", "VD."});
    showSaleSubtotal();
  }
}

// With an amount keyed, this is a reduction: keyed 50 becomes -50, posted as a Reduction against
// the last department and taxed as that department. It is untaxed when no department has been
// registered yet.
bool RegisterEngine::pressRefund() {
  SaleState& s = sale_;
  if (s.lastKey == KeyCode::Digits) {
    // A reduction (coupon) against the last department.
    if (s.balanceDue != 0) return false;
    const Money amount = checkedMoney(-static_cast<std::int64_t>(s.entry));
    s.entry = amount;
    print({"", amountText(amount), "-  ", "."});
    totals_.post(s.lastDepartment, amount, PostingKind::Reduction, +1);
    const TaxAmounts taxes = s.lastDepartment != 0 ? taxesOf(s.lastDepartment, amount) : TaxAmounts{};
    addTaxes(taxes, +1);
    s.lastItem = {s.lastDepartment, 0, amount, PostingKind::Reduction, 0, true, taxes};
    appendAmount(amount);
    showSaleSubtotal();
    // The keys end as after a fresh start, with lastKey None, so an immediate Void press voids
    // this reduction through the voidable last item.
    s.prevKey2 = KeyCode::None;
    s.prevKey = KeyCode::RefundArmed;
    s.lastKey = KeyCode::None;
    return true;
  }
  if (s.lastKey == KeyCode::None || s.lastKey == KeyCode::Department || s.lastKey == KeyCode::SaleClosed ||
      s.lastKey == KeyCode::VoidArmed) {
    s.lastKey = KeyCode::RefundArmed;  // the next department registration is a refund
    s.prevKey = KeyCode::RefundArmed;
    return true;
  }
  return false;
}

// Only marks the key. It takes effect when applyDiscount finds TaxShift in prevKey2. Repeated
// presses are accepted and change nothing more.
bool RegisterEngine::pressTaxShift() {
  switch (sale_.lastKey) {
    case KeyCode::None:
    case KeyCode::Department:
    case KeyCode::SaleClosed:
    case KeyCode::Subtotal:
    case KeyCode::Plu:
    case KeyCode::VoidArmed:
    case KeyCode::TaxShift: sale_.lastKey = KeyCode::TaxShift; return true;
    default: return false;
  }
}

// Three states take a discount. Right after a department or PLU registration with a positive
// amount, the preset rate applies to that amount. After a number keyed following such a
// registration, that number is the rate on the last amount. After Subtotal, the preset rate
// applies to the last amount. Any other state changes nothing and still returns true.
bool RegisterEngine::pressDiscount() {
  const SaleState& s = sale_;
  const bool afterRegistration = s.lastKey == KeyCode::Department || s.lastKey == KeyCode::Plu;
  if (afterRegistration && s.entry > 0) {
    applyDiscount(settings_.discountRate, s.entry);
  } else if (s.lastKey == KeyCode::Digits &&
             ((s.prevKey == KeyCode::Department && s.lastAmount > 0) || s.prevKey == KeyCode::Plu)) {
    applyDiscount(s.entry, s.lastAmount);  // the keyed number is the rate
  } else if (s.lastKey == KeyCode::Subtotal) {
    if (s.balanceDue != 0) return false;
    applyDiscount(settings_.discountRate, s.lastAmount);
  }
  return true;
}

void RegisterEngine::applyDiscount(Money rate, Money base) {
  SaleState& s = sale_;
  print({"", amountText(rate), "", "%."});
  // The product is worked out in 64 bits; a discount beyond a register amount is refused.
  const Money discount = checkedMoney(static_cast<std::int64_t>(rate) * base / -10000);
  print({"", amountText(discount), "-  ", "."});
  totals_.post(s.lastDepartment, discount, PostingKind::Discount, +1);
  TaxAmounts taxes{};
  // Normally the discount is taxed as the last department. After a tax shift, only a department
  // with status 0 gets the shifted tax 1; any other department's discount is left untaxed.
  if (s.prevKey2 != KeyCode::TaxShift) {
    taxes = taxesOf(s.lastDepartment, discount);
  } else if (departmentStatus(s.lastDepartment) == 0) {
    taxes[0] = shiftedTaxOne(discount);
  }
  addTaxes(taxes, +1);
  s.lastItem = {s.lastDepartment, 0, discount, PostingKind::Discount, 0, true, taxes};
  appendAmount(discount);
  showSaleSubtotal();
  // lastKey becomes Discount, which none of pressDiscount's cases accept, so a repeated press does
  // not take the discount again.
  s.lastAmount = discount;
  s.prevKey = s.lastKey;
  s.lastKey = KeyCode::Discount;
}

}  // namespace tolvarin
