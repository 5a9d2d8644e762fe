#include "calculators/printf_format.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zentivo::calculators {
namespace {

std::string runSnprintf(const std::string& directive, auto value) {
  const int size = std::snprintf(nullptr, 0, directive.c_str(), value);
  if (size < 0) throw std::logic_error("bad format: " + directive);
  std::string out(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(out.data(), out.size(), directive.c_str(), value);
  out.resize(static_cast<std::size_t>(size));
  return out;
}

long long truncatedToInteger(double value) {
  if (std::isnan(value)) return 0;
  const double limit = static_cast<double>(std::numeric_limits<long long>::max());
  if (value >= limit) return std::numeric_limits<long long>::max();
  if (value <= -limit) return std::numeric_limits<long long>::min();
  return static_cast<long long>(value);
}

std::string convertOne(const std::string& directive, char conversion, const FormatArg& arg) {
  const auto& value = arg.value();
  switch (conversion) {
    case 'd': {
      long long integer = 0;
      if (const auto* d = std::get_if<double>(&value); d != nullptr && !std::isfinite(*d)) {
        // A count that is not a number shows as the C library shows such doubles.
        const char* text = std::isnan(*d) ? "nan" : (*d > 0 ? "inf" : "-inf");
        std::string textDirective = "%";
        std::size_t pos = 1;
        for (; pos < directive.size() && std::string_view("-+ #0").find(directive[pos]) != std::string_view::npos; ++pos) {
          if (directive[pos] == '-') textDirective += '-';
        }
        for (; pos < directive.size() && directive[pos] >= '0' && directive[pos] <= '9'; ++pos) textDirective += directive[pos];
        return runSnprintf(textDirective + "s", text);
      }
      if (const auto* d = std::get_if<double>(&value)) integer = truncatedToInteger(*d);
      else if (const auto* i = std::get_if<long long>(&value)) integer = *i;
      else throw std::logic_error("text given for %d");
      return runSnprintf(directive.substr(0, directive.size() - 1) + "lld", integer);
    }
    case 'f': case 'e': case 'E': case 'g': case 'G': {
      double number = 0;
      if (const auto* d = std::get_if<double>(&value)) number = *d;
      else if (const auto* i = std::get_if<long long>(&value)) number = static_cast<double>(*i);
      else throw std::logic_error("text given for a number conversion");
      // One spelling for "not a number", whatever its sign bit.
      if (std::isnan(number)) number = std::fabs(number);
      return runSnprintf(directive, number);
    }
    case 's': {
      const auto* text = std::get_if<std::string>(&value);
      if (text == nullptr) throw std::logic_error("number given for %s");
      return runSnprintf(directive, text->c_str());
    }
    default:
      throw std::logic_error(std::string("unsupported conversion %") + conversion);
  }
}

}  // namespace

std::string formatText(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  const std::vector<FormatArg> arguments(args);
  std::size_t next = 0;
  std::size_t pos = 0;
  while (pos < format.size()) {
    const char c = format[pos];
    if (c != '%') {
      out += c;
      ++pos;
      continue;
    }
    std::size_t end = pos + 1;
    if (end < format.size() && format[end] == '%') {
      out += '%';
      pos = end + 1;
      continue;
    }
    while (end < format.size() && std::string_view("-+ #0").find(format[end]) != std::string_view::npos) ++end;
    while (end < format.size() && format[end] >= '0' && format[end] <= '9') ++end;
    if (end < format.size() && format[end] == '.') {
      ++end;
      while (end < format.size() && format[end] >= '0' && format[end] <= '9') ++end;
    }
    if (end >= format.size()) throw std::logic_error("unfinished conversion in format");
    if (next >= arguments.size()) throw std::logic_error("too few arguments for format");
    const std::string directive(format.substr(pos, end - pos + 1));
    out += convertOne(directive, format[end], arguments[next++]);
    pos = end + 1;
  }
  if (next != arguments.size()) throw std::logic_error("too many arguments for format");
  return out;
}

}  // namespace zentivo::calculators
