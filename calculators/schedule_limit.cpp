#include "calculators/schedule_limit.h"

#include <string>

#include "calculators/messages.h"

namespace zentivo::calculators {

std::optional<Refusal> refuseLongSchedule(double rows) {
  if (rows > kMaxScheduleRows) return Refusal{std::string(messages::kScheduleTooLong)};
  return std::nullopt;
}

std::optional<Refusal> refuseUnsavableSchedule(const Calculation& calculation, std::optional<std::size_t> field) {
  if (!calculation.worksheet) return std::nullopt;
  // The header row is one row of the sheet; the others may number kMaxScheduleRows.
  if (static_cast<double>(calculation.worksheet->rows.size()) <= kMaxScheduleRows) return std::nullopt;
  return Refusal{std::string(messages::kScheduleTooLong), field};
}

}  // namespace zentivo::calculators
