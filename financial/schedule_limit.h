#pragma once
// The longest schedule a calculator builds. A period count typed as 2000000000 would
// otherwise build that many lines and exhaust memory; the limit is also what one
// worksheet holds below its header row.
#include <optional>

#include "financial/calculator.h"

namespace zentivo::financial {

inline constexpr double kMaxScheduleRows = 65535;

// The refusal for a schedule of more rows than kMaxScheduleRows; nothing otherwise.
std::optional<Refusal> refuseLongSchedule(double rows);

}  // namespace zentivo::financial
