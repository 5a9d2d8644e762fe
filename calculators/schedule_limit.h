#pragma once
// The longest schedule a calculator builds. A period count typed as 2000000000 would
// otherwise build that many lines and exhaust memory; the limit is also what one
// worksheet holds below its header row.
#include <optional>

#include "calculators/calculator.h"

namespace zentivo::calculators {

inline constexpr double kMaxScheduleRows = 65535;

// The refusal for a schedule of more rows than kMaxScheduleRows; nothing otherwise.
std::optional<Refusal> refuseLongSchedule(double rows);

// The refusal for a schedule whose worksheet (its header row, start, total and summary
// rows included) would not fit one sheet, so what is calculated can always be saved;
// nothing otherwise. The refusal names the field given.
std::optional<Refusal> refuseUnsavableSchedule(const Calculation& calculation, std::optional<std::size_t> field);

}  // namespace zentivo::calculators
