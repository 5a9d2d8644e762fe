#pragma once
// Dates of the schedules: the start date picked by the user and the dates of
// the rows, which advance by whole months.
#include <optional>
#include <string>
#include <string_view>

namespace zentivo::calculators {

struct CalendarDate {
  int year = 2000;
  int month = 1;
  int day = 1;

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

bool isValidDate(const CalendarDate& date);

// Month carried into the year; the day is reduced until the date is valid, so
// 31 January + 1 month is 28 (or 29) February. Callers keep the reduced day.
CalendarDate addMonths(CalendarDate date, int months);

// "YYYY/MM/DD", the form the schedules print.
std::string formatDate(const CalendarDate& date);

// Accepts "YYYY/MM/DD" and "YYYY-MM-DD"; no value for anything else.
std::optional<CalendarDate> parseDate(std::string_view text);

// Whole days since 1970-01-01, so a date fits a numeric field of a record.
long long dayNumber(const CalendarDate& date);
CalendarDate dateFromDayNumber(long long days);

}  // namespace zentivo::calculators
