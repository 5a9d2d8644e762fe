#pragma once
// printf-style formatting driven by format texts kept in data tables.
// Each conversion is checked against its argument, so a table entry can never
// make the C library read the wrong type.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace zentivo::calculators {

// One argument of a formatting call; a text is only looked at, never copied, so an
// argument lives no longer than the call it is given to.
class FormatArg {
 public:
  FormatArg(double value) : value_(value) {}
  FormatArg(int value) : value_(static_cast<long long>(value)) {}
  FormatArg(long long value) : value_(value) {}
  FormatArg(std::string_view text) : value_(text) {}
  FormatArg(const char* text) : value_(std::string_view(text)) {}
  FormatArg(const std::string& text) : value_(std::string_view(text)) {}

  const std::variant<double, long long, std::string_view>& value() const { return value_; }

 private:
  std::variant<double, long long, std::string_view> value_;
};

// Conversions: d (a double is truncated toward zero), f, e, g, s, and %%.
// Flags "-+ #0", a width and a precision are allowed. A format that does not
// match its arguments is a programming error and throws std::logic_error.
std::string formatText(std::string_view format, std::initializer_list<FormatArg> args);
// As formatText, appended to `out`: a long table formats every line into one reused buffer.
void appendFormatted(std::string& out, std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace zentivo::calculators
