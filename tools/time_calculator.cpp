/*
 * Produces the time calculator's two functions: elapsed time between two date-times, and
 * conversion between decimal hours and days, hours, minutes and seconds. Moments become absolute
 * second counts through dayNumber. Their difference is split into a StandardTime whose parts all
 * carry the span's sign, and elapsedValueLine renders it in the chosen unit. Results come back as
 * TimeOutput, a list of text parts where only the part holding the result has its flag set, and
 * plainText joins the parts. convertTime checks isTooLarge first and returns nothing past its
 * limits.
 */
#include "tools/time_calculator.h"

#include <cmath>

#include "core/number_format.h"
#include "calculators/printf_format.h"

namespace zentivo::tools {
namespace {

constexpr const char* kStars = "**********************************\n";

// Counts seconds from the day number so two moments can be subtracted; 86400LL keeps the
// arithmetic in long long.
long long secondsOf(const DateTime& moment) {
  return calculators::dayNumber(moment.date) * 86400LL + moment.hour * 3600LL + moment.minute * 60LL + moment.second;
}

// Prints with %f, six decimals, then trims trailing zeros, so -1.5 comes out as -1.5 rather than
// -1.500000.
std::string trimmed(double value) { return core::trimFloating(calculators::formatText("%f", {value})); }

// Grouping is used for elapsed results but not for the conversion lines.
std::string wholeText(long long value, bool groupedDigits) {
  const std::string text = std::to_string(value);
  return groupedDigits ? core::groupThousands(text) : text;
}

std::string standardText(const StandardTime& time, bool groupedDigits) {
  return wholeText(time.days, groupedDigits) + "Days  " + wholeText(time.hours, groupedDigits) + "Hours  " +
         wholeText(time.minutes, groupedDigits) + "Minutes  " + wholeText(time.seconds, groupedDigits) + "Seconds";
}

}  // namespace

std::string pickerText(const DateTime& moment) {
  // Month first, then day and four-digit year, all zero-padded: 01/02/2002 12:00:00.
  return calculators::formatText("%02d/%02d/%04d %02d:%02d:%02d", {moment.date.month, moment.date.day, moment.date.year,
                                                                  moment.hour, moment.minute, moment.second});
}

const std::vector<std::string>& timeFunctionNames() {
  static const std::vector<std::string> names{"D:H:M:S", "Elap Days", "Elap Hours", "Elap Minutes", "Elap Seconds"};
  return names;
}

StandardTime elapsedTime(const DateTime& start, const DateTime& end) {
  long long span = secondsOf(end) - secondsOf(start);
  // The span is split on its magnitude and the sign put back on every part, so -129600 seconds
  // becomes -1 day, -12 hours, 0, 0 instead of the mixed signs that % on a negative value would
  // give.
  const int sign = span < 0 ? -1 : 1;
  span = span < 0 ? -span : span;
  const auto part = [sign](long long value) { return sign * static_cast<int>(value); };
  return {part(span / 86400), part(span % 86400 / 3600), part(span % 3600 / 60), part(span % 60)};
}

std::string elapsedValueLine(const StandardTime& span, TimeFunction function) {
  const double d = span.days;
  const double h = span.hours;
  const double m = span.minutes;
  const double s = span.seconds;
  switch (function) {
    case TimeFunction::DaysHoursMinutesSeconds: return standardText(span, true);
    // Each unit sums all four parts: -1 day and -12 hours give -1 + -12/24 = -1.5 days.
    case TimeFunction::ElapsedDays: return core::groupThousands(trimmed(d + h / 24 + m / 1440 + s / 86400)) + "Days";
    case TimeFunction::ElapsedHours: return core::groupThousands(trimmed(d * 24 + h + m / 60 + s / 3600)) + "Hours";
    case TimeFunction::ElapsedMinutes:
      return core::groupThousands(trimmed(d * 1440 + h * 60 + m + s / 60)) + "Minutes";
    case TimeFunction::ElapsedSeconds:
      return core::groupThousands(trimmed(d * 86400 + h * 3600 + m * 60 + s)) + "Seconds";
  }
  // Reached only for a value outside the listed functions.
  return {};
}

std::string standardLine(const StandardTime& time) { return standardText(time, false); }

std::string decimalLine(double hours) { return trimmed(hours) + "Hours"; }

double toDecimalHours(const StandardTime& time) {
  return time.days * 24.0 + time.hours + time.minutes / 60.0 + time.seconds / 3600.0;
}

StandardTime toStandardTime(double decimalHours) {
  // Rounding to whole seconds before splitting stops floor from turning a product that lands a
  // hair off a whole second into a lost second.
  const double totalSeconds = std::round(decimalHours * 3600.0);
  const double magnitude = std::fabs(totalSeconds);
  const int sign = totalSeconds < 0 ? -1 : 1;
  // Split on the magnitude with the sign put back, as in elapsedTime; 2.3 hours is 8280 seconds,
  // giving 0 days, 2 hours, 18 minutes and 0 seconds.
  const double days = std::floor(magnitude / 86400.0);
  const double rest = magnitude - days * 86400.0;
  const auto part = [sign](double value) { return sign * static_cast<int>(value); };
  return {part(days), part(std::floor(rest / 3600.0)), part(std::floor(std::fmod(rest, 3600.0) / 60.0)),
          part(std::fmod(rest, 60.0))};
}

bool isTooLarge(double decimalHours, const StandardTime& standard) {
  // Refuses more than 10000000000 decimal hours in magnitude or more than 1000000000 days; the day
  // count is widened to long long before abs.
  return std::fabs(decimalHours) > 10000000000.0 || std::abs(static_cast<long long>(standard.days)) > 1000000000LL;
}

// The opening banner carries no result, so its flag is false.
TimeOutput openingOutput() { return {{std::string("\n") + kStars + "Vemo Time Calculator\n" + kStars, false}}; }

TimeOutput elapsedOutput(const DateTime& start, const DateTime& end, TimeFunction function) {
  return {
      {"Start Date/Time Entered: " + pickerText(start) + "\n" + "End  Date/Time Entered: " + pickerText(end) + "\n" +
           kStars,
       false},
      {"Total Elapsed Time :\n" + elapsedValueLine(elapsedTime(start, end), function) + "\n", true},
      {kStars, false},
  };
}

std::optional<Conversion> convertTime(TimeDirection direction, double decimalHours, const StandardTime& standard) {
  if (isTooLarge(decimalHours, standard)) return std::nullopt;
  // ToDecimal converts the entered standard time and returns it unchanged; the decimal argument
  // serves only the size check here.
  if (direction == TimeDirection::ToDecimal) {
    const double hours = toDecimalHours(standard);
    return Conversion{{{"You entered a standard time of :\n" + standardLine(standard) + "\n" + kStars, false},
             {"The converted decimal time is :\n" + decimalLine(hours) + "\n", true},
             {kStars, false}},
            hours,
            standard};
  }
  // Otherwise the decimal input is split into a standard time, and the result carries both forms.
  const StandardTime converted = toStandardTime(decimalHours);
  return Conversion{{{"You entered a decimal time of :\n" + decimalLine(decimalHours) + "\n" + kStars, false},
           {"The converted standard time is :\n" + standardLine(converted) + "\n", true},
           {kStars, false}},
          decimalHours,
          converted};
}

std::string plainText(const TimeOutput& output) {
  std::string text;
  // Flags are ignored; only the texts are joined in order.
  for (const auto& part : output) text += part.text;
  return text;
}

}  // namespace zentivo::tools
