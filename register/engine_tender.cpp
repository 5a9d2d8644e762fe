// Tenders (cash, charge, check), received on account, paid out and the sale trailer.
#include <array>

#include "register/clock_text.h"
#include "register/register_engine.h"

namespace tolvarin {
namespace {

// Ties a tender key to its tape symbol and the totals it posts to.
struct Tender {
  RegisterKey key;
  std::string_view symbol;
  PostingKind kind;
};

constexpr std::array<Tender, 3> kTenders{{
    {RegisterKey::Cash, "CA.", PostingKind::Cash},
    {RegisterKey::Charge, "CH.", PostingKind::Charge},
    {RegisterKey::Check, "CK.", PostingKind::Check},
}};

const Tender& tenderFor(RegisterKey key) {
  for (const Tender& tender : kTenders) {
    if (tender.key == key) return tender;
  }
  // Any key not in the table is treated as cash.
  return kTenders.front();
}

// Received on account and paid out take an amount keyed at the start of a sale. An open
// sale is refused too: the trailer would otherwise drop its registered items.
bool startsNewSale(const SaleState& s) {
  return s.lastKey == KeyCode::Digits && (s.prevKey == KeyCode::None || s.prevKey == KeyCode::SaleClosed) &&
         s.amounts.empty();
}

}  // namespace

bool RegisterEngine::pressTender(RegisterKey key) {
  // In report modes, Cash prints the management report, and mode 3 then clears the totals after
  // the trailer has kept a copy. Outside journal and receipt modes, Cash is refused; Charge and
  // Check skip this mode check.
  if (key == RegisterKey::Cash) {
    if (isReportMode(settings_.operateMode)) {
      printManagementReport();
      if (settings_.operateMode == kReportAndResetMode) totals_ = TotalsRecord{};
      return true;
    }
    if (settings_.operateMode != kJournalMode && settings_.operateMode != kReceiptMode) return false;
  }
  SaleState& s = sale_;
  // A tender needs at least one registered amount in the sale.
  if (s.amounts.empty()) return false;
  const Tender& tender = tenderFor(key);
  const std::string symbol(tender.symbol);
  Money due = s.balanceDue;
  // A balanceDue of 0 marks the first tender; later tenders of a partly paid sale use the fixed
  // balance. Taxes are added to the subtotal except under VAT: subtotal 1000 with tax 55 is due as
  // 1055, or as 1000 under VAT.
  if (s.balanceDue == 0) {
    // First tender of the sale: the tax lines, and the total fixed for the rest of it.
    std::int64_t total = saleSubtotal();
    for (int k = 1; k <= kTaxCount; ++k) {
      const Money tax = s.tax[static_cast<std::size_t>(k - 1)];
      if (tax == 0) continue;
      print({"", amountText(tax), std::to_string(k), "TX."});
      if (settings_.taxSystem != kVatTax) total += tax;
    }
    due = checkedMoney(total);
    s.saleTotal = due;
  }
  showSubtotal(amountText(s.saleTotal));
  // With no amount keyed, or for Charge whatever was keyed, the whole due amount is taken.
  if (s.lastKey != KeyCode::Digits || key == RegisterKey::Charge) {
    print({"", amountText(due), "", symbol});
    totals_.post(0, due, tender.kind, +1);
    closeSale();
    return true;
  }
  const Money tendered = s.entry;
  print({"", amountText(tendered), "", symbol});
  // Tendering less than is due posts the part paid and fixes the rest: 500 on 1055 leaves 555 due,
  // which blocks new registrations until it is paid.
  if (tendered < due) {
    totals_.post(0, tendered, tender.kind, +1);
    s.balanceDue = checkedMoney(static_cast<std::int64_t>(due) - tendered);
    showDisplay(s.balanceDue);
    s.entry = 0;
    s.lastKey = KeyCode::PartialTender;
    return true;
  }
  // Change is printed but only the due amount is posted: 2000 on 1055 prints CG. 945 and posts
  // 1055.
  print({"", amountText(checkedMoney(static_cast<std::int64_t>(tendered) - due)), "", "CG."});
  totals_.post(0, due, tender.kind, +1);
  print({"", amountText(due), "", "."});
  closeSale();
  return true;
}

void RegisterEngine::closeSale() {
  sale_.balanceDue = 0;
  printText("total price :" + amountText(sale_.saleTotal), sale_.saleTotal);
  sale_.lastItem.voidable = false;
  printTrailer(ReceiptKind::Sale, sale_.saleTotal);
}

// Prints the trailer, queues the finished receipt as a ReceiptEnd output and resets the sale for
// the next one. The receipt number rises before printing, so each trailer shows its new number.
// Receipt mode adds two more dot lines.
void RegisterEngine::printTrailer(ReceiptKind kind, std::int64_t total) {
  SaleState& s = sale_;
  const std::string eightSpaces(8, ' ');
  if (training_) printText(std::string(kTrainingMark));
  ++s.receiptNumber;
  printText(clockTimeText(clock_) + eightSpaces + formatTwoDigits(s.receiptNumber) + ".");
  printText(std::string(20, '-'));
  printText(".");
  if (settings_.operateMode == kReceiptMode) {
    printText(".");
    printText(".");
  }
  printText("." + std::to_string(s.clerk) + ".");
  printText(clockDateText(clock_, settings_.dateMode) + eightSpaces + ".");
  FinishedReceipt receipt;
  receipt.number = s.receiptNumber;
  receipt.clerk = s.clerk;
  receipt.operateMode = settings_.operateMode;
  receipt.kind = kind;
  receipt.clock = clock_;
  receipt.training = training_;
  receipt.decimals = settings_.decimals;
  receipt.total = total;
  // Only management reports carry a copy of the totals.
  if (kind == ReceiptKind::XReport || kind == ReceiptKind::ZReport) receipt.reportTotals = totals_;
  pending_.push_back({Output::Kind::ReceiptEnd, {}, {}, std::move(receipt)});
  // The subtotal field keeps the sale total.
  s.amounts.clear();
  s.tax = {};
  s.balanceDue = 0;
  s.lastDepartment = 0;
  s.lastAmount = 0;
  s.lastItem = LastItem{};
  s.entry = 0;
  showDisplay(0);
  s.lastKey = KeyCode::SaleClosed;
}

bool RegisterEngine::pressReceivedOnAccount() {
  SaleState& s = sale_;
  if (!startsNewSale(s)) return false;
  totals_.post(0, s.entry, PostingKind::ReceivedOnAccount, +1);
  print({"", amountText(s.entry), "", "RA."});
  printTrailer(ReceiptKind::Sale, s.entry);
  // The trailer leaves lastKey at SaleClosed; this sets it to None instead.
  s.lastKey = KeyCode::None;
  return true;
}

bool RegisterEngine::pressPaidOut() {
  SaleState& s = sale_;
  if (!startsNewSale(s)) return false;
  // Paid out is posted, printed and given as the receipt total as a negative amount.
  s.entry = checkedMoney(-static_cast<std::int64_t>(s.entry));
  totals_.post(0, s.entry, PostingKind::PaidOut, +1);
  print({"", amountText(s.entry), "", "PO."});
  printTrailer(ReceiptKind::Sale, s.entry);
  s.lastKey = KeyCode::None;
  s.entry = 0;
  return true;
}

}  // namespace tolvarin
