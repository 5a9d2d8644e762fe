#pragma once
// The accumulated totals that the management report prints and the settings file keeps.
#include <array>
#include <cstdint>
#include <string_view>

#include "register/money.h"
#include "register/register_settings.h"

namespace tolvarin {

// What a posting adds to. DepartmentSale ("CA") goes to the department's own pair; each
// other kind has a pair of its own.
enum class PostingKind {
  DepartmentSale,     // "CA"
  Void,               // "VD"
  Reduction,          // "REF"
  Refund,             // "REFDEPART"
  Check,              // "CHECK"
  Charge,             // "CHARGE"
  ReceivedOnAccount,  // "RA"
  PaidOut,            // "PO"
  Discount,           // "%"
  Cash,               // "CASH"
};
inline constexpr int kKindTotalCount = 9;  // every kind but DepartmentSale

// Department 1's count outside -100000..100000 marks a damaged totals block when the file
// is read, so a posting never takes it there. Refunds and voids take it below zero after
// a reset, so negative counts within the range are the register's own.
inline constexpr std::int32_t kMostDepartmentOneCount = 100000;
inline constexpr std::int32_t kLeastDepartmentOneCount = -kMostDepartmentOneCount;

// "CA", "VD", "REF", ... as the kinds are named on the register.
std::string_view postingKindName(PostingKind kind);

struct CountedAmount {
  std::int32_t amount = 0;
  std::int32_t count = 0;

  bool operator==(const CountedAmount&) const = default;
};

struct TotalsRecord {
  std::array<CountedAmount, kDepartmentCount> departments{};
  std::array<std::int32_t, kTaxCount> taxTotals{};
  std::array<CountedAmount, kKindTotalCount> kinds{};  // by PostingKind, Void first
  std::array<std::int32_t, kPluCount + 1> pluSales{};  // by PLU number; entry 0 unused

  bool operator==(const TotalsRecord&) const = default;

  CountedAmount& kind(PostingKind kind);
  const CountedAmount& kind(PostingKind kind) const;

  // Adds the amount and count to the kind's pair (for DepartmentSale: to department
  // 1..8; another department number changes nothing). Throws AmountOverflow, leaving
  // the record unchanged, when a field would leave the 32-bit range or department 1's
  // count would leave kLeastDepartmentOneCount..kMostDepartmentOneCount.
  void post(int department, std::int64_t amount, PostingKind kind, std::int64_t count);

  void addTax(int tax, std::int64_t amount);
  void addPluSale(int plu, std::int64_t count);
};

}  // namespace tolvarin
