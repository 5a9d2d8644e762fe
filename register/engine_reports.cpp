// The management report (Total key in operate modes 2 and 3) and the two PLU reports
// (PLU key in modes 2 and 3). Sums are worked out in 64 bits and printed as they are.
#include <array>

#include "register/register_engine.h"
#include "register/tax_status.h"

namespace tolvarin {
namespace {

// One tender line of the management report; the table below lists them in printing order.
struct TenderReportRow {
  PostingKind kind;
  std::string_view symbol;
};

constexpr std::array<TenderReportRow, 5> kTenderReportRows{{
    {PostingKind::Cash, "CA."},
    {PostingKind::Check, "CK."},
    {PostingKind::Charge, "CH."},
    {PostingKind::ReceivedOnAccount, "RA."},
    {PostingKind::PaidOut, "PO."},
}};

}  // namespace

void RegisterEngine::printManagementReport() {
  const TotalsRecord& t = totals_;
  // Department amounts and tax totals are added in 64 bits while the stored totals are 32-bit.
  std::int64_t departmentsAndTaxes = 0;
  for (int department = 1; department <= kDepartmentCount; ++department) {
    const CountedAmount& pair = t.departments[static_cast<std::size_t>(department - 1)];
    printPlain({"", formatCount(pair.count), "", "."});
    const TaxMark mark = taxMarkFor(departmentStatus(department));
    print({departmentLabel(department), amountText(pair.amount), std::string(mark.mark), std::string(mark.symbol)});
    departmentsAndTaxes += pair.amount;
  }
  for (int k = 1; k <= kTaxCount; ++k) {
    const std::int32_t tax = t.taxTotals[static_cast<std::size_t>(k - 1)];
    print({"", amountText(tax), std::to_string(k), "TX."});
    departmentsAndTaxes += tax;
  }
  // Reduction and discount are added for the first ST., while refund and void are subtracted for
  // the #ST. line. With departments and taxes at 1055, reduction -50 and discount -50, ST. prints
  // 955.
  const CountedAmount& reduction = t.kind(PostingKind::Reduction);
  const CountedAmount& discount = t.kind(PostingKind::Discount);
  const CountedAmount& refund = t.kind(PostingKind::Refund);
  const CountedAmount& voided = t.kind(PostingKind::Void);
  print({"", amountText(reduction.amount), "-", "."});
  print({"", amountText(discount.amount), "-", "%."});
  print({"", amountText(departmentsAndTaxes + reduction.amount + discount.amount), "", "ST."});
  print({"", amountText(refund.amount), "--", "."});
  print({"", amountText(voided.amount), "", "VD."});
  print({"", amountText(departmentsAndTaxes - refund.amount - voided.amount), "#", "ST."});
  for (const TenderReportRow& row : kTenderReportRows) {
    const CountedAmount& pair = t.kind(row.kind);
    printPlain({"", formatCount(pair.count), "", "."});
    print({"", amountText(pair.amount), "", std::string(row.symbol)});
  }
  // The drawer line adds cash, received on account and paid out. pressPaidOut posts negated
  // amounts, so paid out lowers the drawer.
  const std::int64_t drawer = static_cast<std::int64_t>(t.kind(PostingKind::Cash).amount) +
                              t.kind(PostingKind::ReceivedOnAccount).amount + t.kind(PostingKind::PaidOut).amount;
  print({"", amountText(drawer), "#", "CA."});
  print({"", amountText(t.kind(PostingKind::Check).amount), "#", "CK."});
  // A Z report's reset happens in pressTender after this returns, so the trailer's copy of the
  // totals holds the figures just printed.
  printTrailer(settings_.operateMode == kReportAndResetMode ? ReceiptKind::ZReport : ReceiptKind::XReport);
}

// Lists every programmed PLU with its department, price and that department's tax mark; nothing is
// summed or reset.
void RegisterEngine::printPluConfirmationReport() {
  for (int plu = 1; plu <= kPluCount; ++plu) {
    const PluEntry& entry = settings_.plu[static_cast<std::size_t>(plu)];
    if (entry.price == kNotProgrammed) continue;
    print({pluLabel(plu), amountText(0), "", "."});
    const TaxMark mark = taxMarkFor(departmentStatus(entry.department));
    print({departmentLabel(entry.department), amountText(entry.price), std::string(mark.mark),
           std::string(mark.symbol)});
  }
  printTrailer(ReceiptKind::PluReport);
}

void RegisterEngine::printPluSalesReport() {
  for (int plu = 1; plu <= kPluCount; ++plu) {
    const PluEntry& entry = settings_.plu[static_cast<std::size_t>(plu)];
    const std::int32_t sales = totals_.pluSales[static_cast<std::size_t>(plu)];
    // Only programmed PLUs with a positive sales count print. The amount is count times price in
    // 64 bits, so 3 sales at 150 print 450.
    if (entry.price == kNotProgrammed || sales <= 0) continue;
    printText(pluLabel(plu) + composeTapeLine({"", formatCount(sales), "", "."}, measure_));
    print({"", amountText(static_cast<std::int64_t>(sales) * entry.price), "", "."});
  }
  printTrailer(ReceiptKind::PluReport);
}

}  // namespace tolvarin
