/*
 * Maps each ReceiptKind to the name the journal and export store, and back, through one four-entry
 * table. A kind not in it is named "sale", and a name not in it gives no kind.
 */
#include "register/finished_receipt.h"

#include <array>
#include <utility>

namespace tolvarin {
namespace {

constexpr std::array<std::pair<ReceiptKind, std::string_view>, 4> kKindNames{{
    {ReceiptKind::Sale, "sale"},
    {ReceiptKind::XReport, "X"},
    {ReceiptKind::ZReport, "Z"},
    {ReceiptKind::PluReport, "PLU"},
}};

}  // namespace

std::string_view receiptKindName(ReceiptKind kind) {
  for (const auto& [named, name] : kKindNames) {
    if (named == kind) return name;
  }
  return "sale";
}

std::optional<ReceiptKind> receiptKindNamed(std::string_view name) {
  for (const auto& [kind, named] : kKindNames) {
    if (named == name) return kind;
  }
  return std::nullopt;
}

}  // namespace tolvarin
