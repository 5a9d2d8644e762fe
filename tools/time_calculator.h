#pragma once
// The time page: elapsed time between two date-times, and decimal hours to and
// from days, hours, minutes and seconds.
#include <optional>
#include <string>
#include <vector>

#include "calculators/calendar_date.h"

namespace zentivo::tools {

struct DateTime {
  calculators::CalendarDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// "MM/dd/yyyy HH:mm:ss", the pickers' text.
std::string pickerText(const DateTime& moment);

enum class TimeFunction { DaysHoursMinutesSeconds = 0, ElapsedDays, ElapsedHours, ElapsedMinutes, ElapsedSeconds };
// "D:H:M:S", "Elap Days", "Elap Hours", "Elap Minutes", "Elap Seconds".
const std::vector<std::string>& timeFunctionNames();

struct StandardTime {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  friend bool operator==(const StandardTime&, const StandardTime&) = default;
};

// End minus start split into days and the rest; all negative when the start lies after the end.
StandardTime elapsedTime(const DateTime& start, const DateTime& end);

// The value line of a function: "1Days  12Hours  0Minutes  0Seconds" (grouped),
// "1.5Days", "36Hours", ...
std::string elapsedValueLine(const StandardTime& span, TimeFunction function);

// "1Days  2Hours  30Minutes  0Seconds", not grouped.
std::string standardLine(const StandardTime& time);
// "%f" trimmed, then "Hours": "26.5Hours".
std::string decimalLine(double hours);

double toDecimalHours(const StandardTime& time);
// Rounded to the nearest second first, then split towards zero: 2.3 hours is
// 2 h 18 min 0 s, not 2 h 17 min 59 s.
StandardTime toStandardTime(double decimalHours);

// The size guards before converting: a decimal time above 10000000000 or more than
// 1000000000 days.
inline constexpr const char* kTooLargeMessage = "This number is too large. ";
bool isTooLarge(double decimalHours, const StandardTime& standard);

// The output field's text, each part plain or bold red.
struct OutputPart {
  std::string text;
  bool emphasised = false;  // bold, RGB(255,0,0)
};
using TimeOutput = std::vector<OutputPart>;

TimeOutput openingOutput();
TimeOutput elapsedOutput(const DateTime& start, const DateTime& end, TimeFunction function);
enum class TimeDirection { ToStandard = 0, ToDecimal = 1 };  // "Decimal Time", "Standard Time"
// Converting what the fields hold; the converted fields come back with it. No
// value when the size guards refuse (kTooLargeMessage).
struct Conversion {
  TimeOutput output;
  double decimalHours = 0.0;
  StandardTime standard;
};
std::optional<Conversion> convertTime(TimeDirection direction, double decimalHours, const StandardTime& standard);

std::string plainText(const TimeOutput& output);

}  // namespace zentivo::tools
