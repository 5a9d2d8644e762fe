/*
 * Builds the name-to-field tables that `tolvarin settings` uses to show and set single values.
 * Each NamedValue points straight into the given RegisterSettings or TotalsRecord, so the tables
 * are valid only while that object lives. Each entry carries the range a new value must fall in
 * and whether it is a password. Names are made by numbering prefixes with 1-based indexes.
 */
#include "register/setting_names.h"

#include <array>
#include <limits>
#include <string_view>

#include "register/password_gate.h"

namespace tolvarin::cli {
namespace {

// The full int32 range: entries made with any accept every value.
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

// Totals kinds in TotalsRecord::kinds order.
constexpr std::array<std::string_view, kKindTotalCount> kKindNames{
    "void", "reduction", "refund", "check", "charge", "received_on_account", "paid_out", "discount", "cash"};

// numbered("department_", 3, "_status") gives "department_3_status".
std::string numbered(std::string_view prefix, std::size_t number, std::string_view suffix = {}) {
  return std::string(prefix) + std::to_string(number) + std::string(suffix);
}

// No range limit and not secret; used for amounts, rates, presets and prices.
NamedValue any(std::string name, std::int32_t& value) { return {std::move(name), &value, kLowest, kHighest, false}; }

}  // namespace

std::vector<NamedValue> namedSettings(RegisterSettings& s) {
  std::vector<NamedValue> named{
      {"operate_mode", &s.operateMode, kJournalMode, kReportAndResetMode, false},
      {"date_mode", &s.dateMode, 0, 1, false},
      {"zero_price_rule", &s.zeroPriceRule, 0, 1, false},
      any("discount_rate", s.discountRate),
      {"tax_system", &s.taxSystem, kUsaTax, kVatTax, false},
  };
  for (std::size_t k = 0; k < s.taxRates.size(); ++k) named.push_back(any(numbered("tax_rate_", k + 1), s.taxRates[k]));
  for (std::size_t d = 0; d < s.departmentStatus.size(); ++d) {
    // Status ranges from -1 (not programmed) up to 14.
    named.push_back({numbered("department_", d + 1, "_status"), &s.departmentStatus[d], kNotProgrammed, 14, false});
  }
  for (std::size_t d = 0; d < s.departmentPreset.size(); ++d) {
    named.push_back(any(numbered("department_", d + 1, "_preset"), s.departmentPreset[d]));
  }
  // Starts at 1 so the unused entry 0 gets no name, giving plu_1 through plu_99.
  for (std::size_t p = 1; p < s.plu.size(); ++p) {
    named.push_back({numbered("plu_", p, "_department"), &s.plu[p].department, 1, kDepartmentCount, false});
    named.push_back({numbered("plu_", p, "_price_status"), &s.plu[p].priceStatus, 0, 1, false});
    named.push_back(any(numbered("plu_", p, "_price"), s.plu[p].price));
  }
  named.push_back({"decimals", &s.decimals, 0, 3, false});
  for (std::size_t c = 0; c < s.clerkPasswords.size(); ++c) {
    // Marked secret so they can be set but are never shown; the range comes from password_gate.
    named.push_back({numbered("clerk_", c + 1, "_password"), &s.clerkPasswords[c], kLowestPassword, kHighestPassword,
                     true});
  }
  named.push_back({"manager_password", &s.managerPassword, kLowestPassword, kHighestPassword, true});
  return named;
}

std::vector<NamedValue> namedTotals(TotalsRecord& t) {
  std::vector<NamedValue> named;
  for (std::size_t d = 0; d < t.departments.size(); ++d) {
    named.push_back(any(numbered("total.department_", d + 1, "_amount"), t.departments[d].amount));
    named.push_back(any(numbered("total.department_", d + 1, "_count"), t.departments[d].count));
  }
  for (std::size_t k = 0; k < t.taxTotals.size(); ++k) named.push_back(any(numbered("total.tax_", k + 1), t.taxTotals[k]));
  for (std::size_t i = 0; i < t.kinds.size(); ++i) {
    // For example "total.received_on_account_amount" and "total.received_on_account_count".
    const std::string prefix = "total." + std::string(kKindNames[i]);
    named.push_back(any(prefix + "_amount", t.kinds[i].amount));
    named.push_back(any(prefix + "_count", t.kinds[i].count));
  }
  // Index p is PLU p, so total.plu_99_sales is pluSales[99].
  for (std::size_t p = 1; p < t.pluSales.size(); ++p) {
    named.push_back(any(numbered("total.plu_", p, "_sales"), t.pluSales[p]));
  }
  return named;
}

}  // namespace tolvarin::cli
