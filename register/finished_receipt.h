#pragma once
// A receipt or report as the register finished it: what the journal keeps, what the
// sales export writes, and the moment the totals must be on disk.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "register/totals_record.h"

namespace tolvarin {

enum class ReceiptKind {
  Sale,        // a sale, received on account or paid out
  XReport,     // the management report (operate mode 2)
  ZReport,     // the management report that resets the totals (operate mode 3)
  PluReport,   // a PLU confirmation or PLU sales report
};

// "sale", "X", "Z", "PLU": as the journal and the sales export name them.
std::string_view receiptKindName(ReceiptKind kind);
std::optional<ReceiptKind> receiptKindNamed(std::string_view name);

struct ReceiptLine {
  std::string text;                   // as printed
  std::optional<std::int64_t> amount;  // the money on the line, in the smallest unit
  bool operator==(const ReceiptLine&) const = default;
};

struct FinishedReceipt {
  int number = 0;      // the receipt number its trailer printed
  int clerk = 1;
  std::int32_t operateMode = 0;
  ReceiptKind kind = ReceiptKind::Sale;
  std::tm clock{};     // the time its trailer printed
  bool training = false;
  std::int32_t decimals = 2;
  std::int64_t total = 0;  // what the customer paid (received on account, paid out); 0 for reports
  // Every line printed since the previous receipt ended, its trailer last.
  std::vector<ReceiptLine> lines;
  // The totals a management report printed (before a Z report reset them).
  std::optional<TotalsRecord> reportTotals;
};

}  // namespace tolvarin
