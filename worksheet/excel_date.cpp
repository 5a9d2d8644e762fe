/*
 * Turns ISO-style date, time or date-time text into a 1900-system spreadsheet serial number. The
 * text's length picks the form: 8 characters for a time, 10 for a date, 19 for a date and time
 * separated by a space. A date is counted in days from 1970 by a civil-calendar formula, then
 * shifted to the spreadsheet origin, allowing for the leap day that 1900 does not have. A time is
 * its seconds as a fraction of a day.
 */
#include "worksheet/excel_date.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace zentivo::worksheet {
namespace {

constexpr double seconds_per_day = 86400.0;

// The number must fill exactly the given width, so a short field as in "2024-1-05" fails.
std::optional<int> number_at(std::string_view text, std::size_t position, std::size_t digits) {
  if (position + digits > text.size()) return std::nullopt;
  int value = 0;
  const char* first = text.data() + position;
  const auto result = std::from_chars(first, first + digits, value);
  if (result.ec != std::errc() || result.ptr != first + digits) return std::nullopt;
  return value;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t days_from_civil(std::int64_t year, int month, int day) {
  // Years are counted from March, so the leap day falls at the end. For 1970-01-01, the year
  // becomes 1969, era 4, year of era 369, day of year 306, day of era 135080, and 584388 + 135080
  // − 719468 gives 0.
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t year_of_era = year - era * 400;
  const std::int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : lengths[month - 1];
}

std::optional<double> date_serial(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = number_at(text, 0, 4);
  const auto month = number_at(text, 5, 2);
  const auto day = number_at(text, 8, 2);
  // 1900 is no leap year here, so "1900-02-29" is rejected even though the serial count includes
  // that day.
  if (!year || !month || !day || *year < 1900 || *month < 1 || *month > 12 || *day < 1 ||
      *day > days_in_month(*year, *month)) {
    return std::nullopt;
  }
  const std::int64_t days = days_from_civil(*year, *month, *day);
  // Before March 1900 the count starts at 1899-12-31; later it is one more for the false leap day.
  const bool before_false_leap_day = days < days_from_civil(1900, 3, 1);
  const std::int64_t origin = before_false_leap_day ? days_from_civil(1899, 12, 31) : days_from_civil(1899, 12, 30);
  return static_cast<double>(days - origin);
}

std::optional<double> time_fraction(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto hours = number_at(text, 0, 2);
  const auto minutes = number_at(text, 3, 2);
  const auto seconds = number_at(text, 6, 2);
  if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
  // 12:00:00 gives 43200 / 86400 = 0.5. Values up to 23:59:59 keep the fraction below 1.
  return (*hours * 3600 + *minutes * 60 + *seconds) / seconds_per_day;
}

}  // namespace

std::optional<double> excel_serial_from_text(std::string_view text) {
  if (text.size() == 8) return time_fraction(text);
  if (text.size() == 10) return date_serial(text);
  // "2024-01-01 06:00:00" is split at the space, and its serial is that date's serial plus 0.25.
  // The date or the time being invalid on its own rejects the whole text.
  if (text.size() != 19 || text[10] != ' ') return std::nullopt;
  const auto date = date_serial(text.substr(0, 10));
  const auto time = time_fraction(text.substr(11));
  if (!date || !time) return std::nullopt;
  return *date + *time;
}

}  // namespace zentivo::worksheet
