#pragma once

#include <optional>
#include <string_view>

namespace zentivo::worksheet {

// The spreadsheet serial number (1900 date system: days counted from 1900-01-01 as 1,
// including the 29 February 1900 that spreadsheets have always counted, with the time
// of day as the fraction) of "YYYY-MM-DD", "HH:MM:SS" or "YYYY-MM-DD HH:MM:SS".
// Nothing for any other text or an impossible date or time.
std::optional<double> excel_serial_from_text(std::string_view text);

}  // namespace zentivo::worksheet
