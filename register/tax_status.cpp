/*
 * Maps each department tax status 0..14 to its set of the four taxes and its dialog text, through
 * one table indexed by status. Every function checks the range first, so -1, the unprogrammed
 * department, or any other outside value gets false, an empty text or the untaxed mark.
 */
#include "register/tax_status.h"

#include <array>

namespace tolvarin {
namespace {

struct TaxStatusRow {
  std::array<bool, 4> taxes;
  std::string_view text;
};

// Row order is the status number: 0 is no tax, 1..4 single taxes, 5..10 pairs, 11..13 triples, 14
// all four. taxMarkFor's ranges depend on this order.
constexpr std::array<TaxStatusRow, kTaxStatusCount> kTaxStatuses{{
    {{false, false, false, false}, "notax"},
    {{true, false, false, false}, "tax1"},
    {{false, true, false, false}, "tax2"},
    {{false, false, true, false}, "tax3"},
    {{false, false, false, true}, "tax4"},
    {{true, true, false, false}, "tax1 and tax2"},
    {{true, false, true, false}, "tax1 and tax3"},
    {{true, false, false, true}, "tax1 and tax4"},
    {{false, true, true, false}, "tax2 and tax3"},
    {{false, true, false, true}, "tax2 and tax4"},
    {{false, false, true, true}, "tax3 and tax4"},
    {{true, true, true, false}, "tax1, tax2 and tax3"},
    {{true, true, false, true}, "tax1, tax2 and tax4"},
    {{false, true, true, true}, "tax2, tax3 and tax4"},
    {{true, true, true, true}, "tax1, tax2, tax3 and tax4"},
}};

}  // namespace

bool isTaxStatus(std::int32_t status) { return status >= 0 && status < kTaxStatusCount; }

bool statusIncludesTax(std::int32_t status, int tax) {
  if (!isTaxStatus(status) || tax < 1 || tax > 4) return false;
  // Tax n is column n - 1: status 6 ("tax1 and tax3") with tax 3 reads taxes[2], which is true.
  return kTaxStatuses[static_cast<std::size_t>(status)].taxes[static_cast<std::size_t>(tax - 1)];
}

std::string_view taxStatusText(std::int32_t status) {
  return isTaxStatus(status) ? kTaxStatuses[static_cast<std::size_t>(status)].text : std::string_view{};
}

TaxMark taxMarkFor(std::int32_t status) {
  static constexpr std::array<std::string_view, 5> kSingleTaxMarks{"", "1", "2", "3", "4"};
  // Status 3 gives mark "3" with "TX."; status 0 falls through to the untaxed case.
  if (status >= 1 && status <= 4) return {kSingleTaxMarks[static_cast<std::size_t>(status)], "TX."};
  if (status >= 5 && status <= 14) return {"", "TX."};
  return {"", "."};
}

}  // namespace tolvarin
