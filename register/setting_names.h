#pragma once
// The names under which `tolvarin settings` shows and sets each value of the settings
// file, with the values a setting may take.
#include <cstdint>
#include <string>
#include <vector>

#include "register/register_settings.h"
#include "register/totals_record.h"

namespace tolvarin::cli {

struct NamedValue {
  std::string name;
  std::int32_t* value;
  std::int32_t lowest;
  std::int32_t highest;
  bool secret;  // a password: set, never shown
};

// operate_mode, date_mode, ..., plu_99_price, decimals, clerk_1_password, manager_password.
std::vector<NamedValue> namedSettings(RegisterSettings& settings);

// total.department_1_amount, ..., total.plu_99_sales.
std::vector<NamedValue> namedTotals(TotalsRecord& totals);

}  // namespace tolvarin::cli
