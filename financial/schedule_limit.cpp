#include "financial/schedule_limit.h"

#include <string>

#include "financial/messages.h"

namespace zentivo::financial {

// A count of exactly 65535 rows still passes; only larger counts are refused.
std::optional<Refusal> refuseLongSchedule(double rows) {
  if (rows > kMaxScheduleRows) return Refusal{std::string(messages::kScheduleTooLong)};
  return std::nullopt;
}

}  // namespace zentivo::financial
