#pragma once
// The programming backup: every setting of the register (not its totals) as a readable
// INI text, one name=value per line under [Programming], read back only when whole.
#include <optional>
#include <string>
#include <string_view>

#include "register/register_settings.h"

namespace tolvarin::cli {

inline constexpr std::string_view kProgrammingSection = "Programming";

std::string programmingText(const RegisterSettings& settings);

struct ProgrammingRead {
  std::optional<RegisterSettings> settings;
  std::string error;  // "line 12: tax_rate_1 is not a whole number", or a name missing
};

// Every setting must be there once, within its range (a password may also be 0, not set); blank lines and lines starting
// with ';' or '#' are skipped. Values the backup does not name (the unused PLU entry 0)
// are taken from base.
ProgrammingRead readProgramming(std::string_view text, const RegisterSettings& base);

}  // namespace tolvarin::cli
