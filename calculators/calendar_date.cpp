/*
 * Checks, parses and formats dates as YYYY/MM/DD and converts between dates and day numbers. The
 * calculators store dates as day numbers, so dayNumber and dateFromDayNumber must stay exact
 * inverses of each other.
 */
#include "calculators/calendar_date.h"

#include <charconv>

#include "calculators/printf_format.h"

namespace zentivo::calculators {
namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be between 1 and 12, or the table index goes out of range.
int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Refuses empty text, trailing characters and values that overflow int. from_chars accepts a
// leading '-', but not '+'.
std::optional<int> readNumber(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

bool isValidDate(const CalendarDate& date) {
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= daysInMonth(date.year, date.month);
}

// Moves the month into 1 to 12, carrying into the year, then clamps the day to the length of the
// new month. For example, day 31 of January plus one month gives day 28 of February, or 29 in a
// leap year.
CalendarDate addMonths(CalendarDate date, int months) {
  date.month += months;
  while (date.month > 12) {
    date.month -= 12;
    ++date.year;
  }
  while (date.month < 1) {
    date.month += 12;
    --date.year;
  }
  while (date.day > 1 && date.day > daysInMonth(date.year, date.month)) --date.day;
  return date;
}

std::string formatDate(const CalendarDate& date) {
  return formatText("%04d/%02d/%02d", {date.year, date.month, date.day});
}

std::optional<CalendarDate> parseDate(std::string_view text) {
  // The separator is '/' when the text has any slash, otherwise '-'. Mixed text such as "1/2-3"
  // fails, because no second slash is found.
  const char separator = text.find('/') != std::string_view::npos ? '/' : '-';
  const auto first = text.find(separator);
  if (first == std::string_view::npos) return std::nullopt;
  const auto second = text.find(separator, first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto year = readNumber(text.substr(0, first));
  const auto month = readNumber(text.substr(first + 1, second - first - 1));
  const auto day = readNumber(text.substr(second + 1));
  if (!year || !month || !day) return std::nullopt;
  const CalendarDate date{*year, *month, *day};
  if (!isValidDate(date)) return std::nullopt;
  return date;
}

// Civil-calendar day counting (proleptic Gregorian).
long long dayNumber(const CalendarDate& date) {
  // Counts the year from March so that the leap day falls at its end. dateFromDayNumber undoes
  // this exactly.
  const long long y = date.year - (date.month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long monthIndex = date.month > 2 ? date.month - 3 : date.month + 9;
  const long long dayOfYear = (153 * monthIndex + 2) / 5 + date.day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateFromDayNumber(long long days) {
  days += 719468;
  // Moves negative values down before dividing, so the era rounds toward minus infinity rather
  // than toward zero.
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

}  // namespace zentivo::calculators
