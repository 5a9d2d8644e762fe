#include "calculators/printf_format.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace zentivo::calculators {
namespace {

// A directive of a format text: "%", flags, width, precision and the conversion letter.
// Held on the stack, with room for the length modifier put in front of the letter.
class Directive {
 public:
  explicit Directive(std::string_view text) {
    if (text.size() + 3 > text_.size()) throw std::logic_error("format directive too long");
    text.copy(text_.data(), text.size());
    size_ = text.size();
    text_[size_] = '\0';
  }
  const char* c_str() const { return text_.data(); }
  std::string_view view() const { return {text_.data(), size_}; }
  // The same directive with "ll" before its conversion letter.
  Directive withLongLong() const {
    Directive changed = *this;
    changed.text_[size_ - 1] = 'l';
    changed.text_[size_] = 'l';
    changed.text_[size_ + 1] = text_[size_ - 1];
    changed.text_[size_ + 2] = '\0';
    changed.size_ = size_ + 2;
    return changed;
  }

 private:
  std::array<char, 64> text_{};
  std::size_t size_ = 0;
};

// Formats one value straight onto the end of `out`: most pieces fit the stack buffer and
// take a single call of the C library; a longer one is written again into its place.
template <typename Value>
void appendOne(std::string& out, const Directive& directive, Value value) {
  std::array<char, 256> buffer;
  const int size = std::snprintf(buffer.data(), buffer.size(), directive.c_str(), value);
  if (size < 0) throw std::logic_error("bad format: " + std::string(directive.view()));
  const auto length = static_cast<std::size_t>(size);
  if (length < buffer.size()) {
    out.append(buffer.data(), length);
    return;
  }
  const std::size_t at = out.size();
  out.resize(at + length + 1);
  std::snprintf(out.data() + at, length + 1, directive.c_str(), value);
  out.resize(at + length);
}

long long truncatedToInteger(double value) {
  if (std::isnan(value)) return 0;
  const double limit = static_cast<double>(std::numeric_limits<long long>::max());
  if (value >= limit) return std::numeric_limits<long long>::max();
  if (value <= -limit) return std::numeric_limits<long long>::min();
  return static_cast<long long>(value);
}

// "%*s" with the text's width and precision: the C library needs a terminated string.
void appendText(std::string& out, const Directive& directive, std::string_view text) {
  if (directive.view() == "%s") {
    out.append(text.substr(0, text.find('\0')));  // as the C library reads it
    return;
  }
  const std::string terminated(text);
  appendOne(out, directive, terminated.c_str());
}

void convertOne(std::string& out, const Directive& directive, char conversion, const FormatArg& arg) {
  const auto& value = arg.value();
  switch (conversion) {
    case 'd': {
      long long integer = 0;
      if (const auto* d = std::get_if<double>(&value); d != nullptr && !std::isfinite(*d)) {
        // A count that is not a number shows as the C library shows such doubles.
        const char* text = std::isnan(*d) ? "nan" : (*d > 0 ? "inf" : "-inf");
        const std::string_view whole = directive.view();
        std::string textDirective = "%";
        std::size_t pos = 1;
        for (; pos < whole.size() && std::string_view("-+ #0").find(whole[pos]) != std::string_view::npos; ++pos) {
          if (whole[pos] == '-') textDirective += '-';
        }
        for (; pos < whole.size() && whole[pos] >= '0' && whole[pos] <= '9'; ++pos) textDirective += whole[pos];
        appendOne(out, Directive(textDirective + "s"), text);
        return;
      }
      if (const auto* d = std::get_if<double>(&value)) integer = truncatedToInteger(*d);
      else if (const auto* i = std::get_if<long long>(&value)) integer = *i;
      else throw std::logic_error("text given for %d");
      appendOne(out, directive.withLongLong(), integer);
      return;
    }
    case 'f': case 'e': case 'E': case 'g': case 'G': {
      double number = 0;
      if (const auto* d = std::get_if<double>(&value)) number = *d;
      else if (const auto* i = std::get_if<long long>(&value)) number = static_cast<double>(*i);
      else throw std::logic_error("text given for a number conversion");
      // One spelling for "not a number", whatever its sign bit.
      if (std::isnan(number)) number = std::fabs(number);
      appendOne(out, directive, number);
      return;
    }
    case 's': {
      const auto* text = std::get_if<std::string_view>(&value);
      if (text == nullptr) throw std::logic_error("number given for %s");
      appendText(out, directive, *text);
      return;
    }
    default:
      throw std::logic_error(std::string("unsupported conversion %") + conversion);
  }
}

}  // namespace

void appendFormatted(std::string& out, std::string_view format, std::initializer_list<FormatArg> args) {
  const FormatArg* next = args.begin();
  std::size_t pos = 0;
  while (pos < format.size()) {
    const std::size_t percent = format.find('%', pos);
    if (percent == std::string_view::npos) {
      out.append(format.substr(pos));
      break;
    }
    out.append(format.substr(pos, percent - pos));
    std::size_t end = percent + 1;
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
    if (next == args.end()) throw std::logic_error("too few arguments for format");
    convertOne(out, Directive(format.substr(percent, end - percent + 1)), format[end], *next++);
    pos = end + 1;
  }
  if (next != args.end()) throw std::logic_error("too many arguments for format");
}

std::string formatText(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  appendFormatted(out, format, args);
  return out;
}

}  // namespace zentivo::calculators
