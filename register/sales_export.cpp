/*
 * Turns a finished X or Z report into CSV text and writes it as a file named after the report's
 * mode, Z counter and clock. salesReportCsv gives a header row, then numbered rows through CsvRows
 * in the printed report's order. The subtotal, net total and drawer rows are worked out from the
 * stored totals. writeSalesReport combines the file name and the CSV, and gives back a message
 * only when the atomic write fails.
 */
#include "register/sales_export.h"

#include <array>
#include <cstdio>
#include <ctime>

#include "register/money.h"
#include "register/regular_file.h"
#include "settings/atomic_file.h"

namespace tolvarin {
namespace {

struct CsvRows {
  std::string text;
  int record = 0;
  std::int32_t decimals = 2;

  // A row of the report: quantity only where the report prints a count.
  void add(const std::string& descriptor, std::optional<std::int64_t> quantity, std::int64_t amount) {
    // Gives, for instance, `2,"Tax 1",,<amount>` for a row with no count. Record numbers count up
    // from 1 in the order rows are added, and every row ends in CRLF.
    text += std::to_string(++record) + ",\"" + descriptor + "\"," + (quantity ? std::to_string(*quantity) : "") + "," +
            formatAmount(amount, decimals) + "\r\n";
  }
};

std::string formatted(const std::tm& time, const char* format) {
  std::array<char, 32> text{};
  // strftime returns 0 when the text does not fit in 32 bytes, so an over-long result becomes an
  // empty string.
  return {text.data(), std::strftime(text.data(), text.size(), format, &time)};
}

struct KindRow {
  PostingKind kind;
  const char* descriptor;
};

}  // namespace

std::string salesReportCsv(const FinishedReceipt& report, std::int64_t zCounter) {
  // A report without totals exports all-zero figures rather than failing.
  const TotalsRecord t = report.reportTotals.value_or(TotalsRecord{});
  // Any kind other than ZReport is labelled X.
  const char* mode = report.kind == ReceiptKind::ZReport ? "Z" : "X";
  std::string csv = "machine,mode,z_counter,date,time\r\n";
  csv += std::string(kSalesMachineName) + "," + mode + "," + std::to_string(zCounter) + "," +
         formatted(report.clock, "%Y-%m-%d") + "," + formatted(report.clock, "%H:%M:%S") + "\r\n";
  csv += "record,descriptor,quantity,amount\r\n";
  // The rows start from the two header blocks, so the first figure is record 1.
  CsvRows rows{csv, 0, report.decimals};
  // The figures in the printed report's order, worked out as the report works them out.
  std::int64_t departmentsAndTaxes = 0;
  for (int department = 1; department <= kDepartmentCount; ++department) {
    const CountedAmount& pair = t.departments[static_cast<std::size_t>(department - 1)];
    rows.add("Department " + std::to_string(department), pair.count, pair.amount);
    departmentsAndTaxes += pair.amount;
  }
  for (int k = 1; k <= kTaxCount; ++k) {
    const std::int32_t tax = t.taxTotals[static_cast<std::size_t>(k - 1)];
    rows.add("Tax " + std::to_string(k), std::nullopt, tax);
    departmentsAndTaxes += tax;
  }
  const std::int64_t reduction = t.kind(PostingKind::Reduction).amount;
  const std::int64_t discount = t.kind(PostingKind::Discount).amount;
  const std::int64_t refund = t.kind(PostingKind::Refund).amount;
  const std::int64_t voided = t.kind(PostingKind::Void).amount;
  rows.add("Reductions (-)", std::nullopt, reduction);
  rows.add("Discounts (%)", std::nullopt, discount);
  // Reductions and discounts are added with the signs the totals store them with.
  rows.add("Subtotal (ST)", std::nullopt, departmentsAndTaxes + reduction + discount);
  rows.add("Refunds (--)", std::nullopt, refund);
  rows.add("Voids (VD)", std::nullopt, voided);
  // Counts only departments and taxes; reductions and discounts are left out of this figure.
  rows.add("Net total (#ST)", std::nullopt, departmentsAndTaxes - refund - voided);
  for (const KindRow& row : {KindRow{PostingKind::Cash, "Cash (CA)"}, KindRow{PostingKind::Check, "Check (CK)"},
                             KindRow{PostingKind::Charge, "Charge (CH)"},
                             KindRow{PostingKind::ReceivedOnAccount, "Received on account (RA)"},
                             KindRow{PostingKind::PaidOut, "Paid out (PO)"}}) {
    const CountedAmount& pair = t.kind(row.kind);
    rows.add(row.descriptor, pair.count, pair.amount);
  }
  // Widening the first term makes the whole sum 64-bit, so three 32-bit amounts cannot overflow
  // while they are added.
  rows.add("Cash in drawer (#CA)", std::nullopt,
           std::int64_t{t.kind(PostingKind::Cash).amount} + t.kind(PostingKind::ReceivedOnAccount).amount +
               t.kind(PostingKind::PaidOut).amount);
  rows.add("Checks in drawer (#CK)", std::nullopt, t.kind(PostingKind::Check).amount);
  return rows.text;
}

std::string salesReportFileName(const FinishedReceipt& report, std::int64_t zCounter) {
  std::array<char, 24> counter{};
  // Pads to at least four digits: Z counter 3 gives "0003", while 12345 keeps all five.
  std::snprintf(counter.data(), counter.size(), "%04lld", static_cast<long long>(zCounter));
  return std::string(report.kind == ReceiptKind::ZReport ? "Z" : "X") + counter.data() + "_" +
         formatted(report.clock, "%Y%m%d_%H%M%S") + ".csv";
}

std::optional<std::string> writeSalesReport(const std::filesystem::path& folder, const FinishedReceipt& report,
                                            std::int64_t zCounter) {
  const std::filesystem::path path = folder / salesReportFileName(report, zCounter);
  int errorNumber = 0;
  // The error number from the failed write feeds the system's reason into the message.
  if (!zentivo::settings::writeFileAtomically(path, salesReportCsv(report, zCounter), nullptr, &errorNumber)) {
    return "The sales data was not exported: " + couldNotWriteMessage(path, errorNumber);
  }
  return std::nullopt;
}

}  // namespace tolvarin
