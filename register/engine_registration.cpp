// Registrations: department keys (sale, void, refund, quantity), PLUs and the quantity key.
#include "register/refusal_reason.h"
#include "register/register_engine.h"
#include "register/tax_status.h"

namespace tolvarin {

bool RegisterEngine::pressDepartment(int department) {
  SaleState& s = sale_;
  // Under zero-price rule 1, a department press after keying 0 is swallowed: nothing registers,
  // yet the key counts as accepted.
  if (settings_.zeroPriceRule == 1 && s.entry == 0 && s.lastKey == KeyCode::Digits) return true;  // ignored
  if (isReportMode(settings_.operateMode)) {
    showMessage(kOperateModeMessage);
    return true;
  }
  // Only a department whose status is a tax status can register; any other is refused with a
  // reason naming it.
  if (!isTaxStatus(departmentStatus(department))) return refuse(departmentNotProgrammedReason(department));
  // Once a partial tender is taken the due amount is fixed; a new item would go unpaid.
  if (s.balanceDue != 0) return false;
  // A keyed amount is the price, except right after a partial tender. Otherwise the department's
  // preset price is taken; departments count from 1, so department 1 reads preset index 0.
  if (s.lastKey == KeyCode::Digits) {
    if (s.prevKey == KeyCode::PartialTender) return false;
  } else {
    const std::int32_t preset = settings_.departmentPreset[static_cast<std::size_t>(department - 1)];
    // No preset price: there is nothing to register.
    if (preset == kNotProgrammed) return refuse(noPresetPriceReason(department));
    if (preset == 0 && settings_.zeroPriceRule == 1) return false;
    s.entry = preset;
    shiftKeys(KeyCode::Digits);
  }
  // The key before the price picks the kind of registration; any other key makes it a plain sale.
  switch (s.prevKey) {
    case KeyCode::VoidArmed: registerVoid(department); break;
    case KeyCode::Quantity: registerQuantity(department); break;
    case KeyCode::RefundArmed: registerRefund(department); break;
    default: registerSale(department); break;
  }
  // The field follows the sale after every registration, voids included, so it never
  // shows a stale subtotal.
  showSaleSubtotal();
  shiftKeys(KeyCode::Department);
  s.lastDepartment = department;
  // lastAmount keeps the registered entry as the base for a later discount. registerQuantity has
  // already replaced that entry with the line total.
  s.lastAmount = s.entry;
  return true;
}

// Voids a department amount directly. The price is negated and posted as a sale with count -1 and
// a void with count +1, then taxed at the negated amount. The item is left not voidable, so Void
// cannot undo it.
void RegisterEngine::registerVoid(int department) {
  const Money amount = checkedMoney(-static_cast<std::int64_t>(sale_.entry));
  totals_.post(department, amount, PostingKind::DepartmentSale, -1);
  totals_.post(department, amount, PostingKind::Void, +1);
  const TaxAmounts taxes = taxesOf(department, amount);
  addTaxes(taxes, +1);
  sale_.lastItem = {department, 0, amount, PostingKind::Void, 0, false, taxes};
  appendAmount(amount);
  print({departmentLabel(department), amountText(amount), "", "VD."});
}

void RegisterEngine::registerQuantity(int department) {
  SaleState& s = sale_;
  const bool refund = s.prevKey2 == KeyCode::RefundArmed;
  const Money unit = refund ? checkedMoney(-static_cast<std::int64_t>(s.entry)) : s.entry;
  const Money line = checkedMoney(static_cast<std::int64_t>(s.quantity) * unit);
  printPlain({"", std::to_string(s.quantity), "", "X."});
  print({"", amountText(unit), "", "@."});
  print(departmentLine(department, line));
  // One posting per unit, made at once: the amount is quantity x unit, the count the quantity.
  if (refund) {
    totals_.post(department, line, PostingKind::DepartmentSale, -static_cast<std::int64_t>(s.quantity));
    totals_.post(department, line, PostingKind::Refund, s.quantity);
  } else {
    totals_.post(department, line, PostingKind::DepartmentSale, s.quantity);
  }
  appendAmount(line);
  const TaxAmounts taxes = taxesOf(department, line);
  addTaxes(taxes, +1);
  // lastItem keeps the unit and the quantity, so voidLastItem can rebuild the line and its counts.
  s.lastItem = {department, 0, unit, refund ? PostingKind::Refund : PostingKind::DepartmentSale, s.quantity, true,
                taxes};
  s.entry = line;
}

void RegisterEngine::registerRefund(int department) {
  SaleState& s = sale_;
  // A refund posts the negated price as Refund with count +1 and as a department sale with count
  // -1.
  s.entry = checkedMoney(-static_cast<std::int64_t>(s.entry));
  totals_.post(department, s.entry, PostingKind::Refund, +1);
  totals_.post(department, s.entry, PostingKind::DepartmentSale, -1);
  const TaxAmounts taxes = taxesOf(department, s.entry);
  addTaxes(taxes, +1);
  s.lastItem = {department, 0, s.entry, PostingKind::Refund, 0, true, taxes};
  print(departmentLine(department, s.entry));
  appendAmount(s.entry);
}

void RegisterEngine::registerSale(int department) {
  SaleState& s = sale_;
  totals_.post(department, s.entry, PostingKind::DepartmentSale, +1);
  const TaxAmounts taxes = taxesOf(department, s.entry);
  addTaxes(taxes, +1);
  s.lastItem = {department, 0, s.entry, PostingKind::DepartmentSale, 0, true, taxes};
  print(departmentLine(department, s.entry));
  appendAmount(s.entry);
}

bool RegisterEngine::pressPlu() {
  if (settings_.operateMode == kReportMode) {
    printPluConfirmationReport();
    return true;
  }
  if (settings_.operateMode == kReportAndResetMode) {
    printPluSalesReport();
    return true;
  }
  SaleState& s = sale_;
  // The keyed number is the PLU number, 1 to kPluCount. The table is read at that index directly,
  // so index 0 is never read here.
  if (s.lastKey != KeyCode::Digits || s.entry < 1 || s.entry > kPluCount) return false;
  const int plu = s.entry;
  const PluEntry& entry = settings_.plu[static_cast<std::size_t>(plu)];
  // A PLU that is not programmed, points outside the departments or comes during a partial tender
  // is refused before anything is posted.
  if (entry.price == kNotProgrammed) return false;
  if (entry.department < 1 || entry.department > kDepartmentCount) return false;  // damaged table
  if (s.balanceDue != 0) return false;
  const int department = entry.department;
  s.currentPlu = plu;
  s.entry = entry.price;
  TapeLine line = departmentLine(department, entry.price);
  line.label = pluLabel(plu);
  print(line);
  totals_.post(department, entry.price, PostingKind::DepartmentSale, +1);
  totals_.addPluSale(plu, +1);
  const TaxAmounts taxes = taxesOf(department, entry.price);
  addTaxes(taxes, +1);
  s.lastItem = {department, plu, entry.price, PostingKind::DepartmentSale, 0, true, taxes};
  appendAmount(entry.price);
  showSaleSubtotal();
  showDisplay(entry.price);
  shiftKeys(KeyCode::Plu);
  s.lastAmount = entry.price;
  s.lastDepartment = department;
  return true;
}

// Needs a positive keyed number. prevKey2 keeps the key before that number, which registerQuantity
// reads to tell a refunded quantity from a sold one.
bool RegisterEngine::pressQuantity() {
  SaleState& s = sale_;
  if (s.lastKey != KeyCode::Digits) return false;
  // A quantity of zero would register nothing yet leave the previous item voidable again.
  if (s.entry <= 0) return false;
  s.quantity = s.entry;
  s.entry = 0;
  s.prevKey2 = s.prevKey;
  s.prevKey = KeyCode::Digits;
  s.lastKey = KeyCode::Quantity;
  return true;
}

}  // namespace tolvarin
