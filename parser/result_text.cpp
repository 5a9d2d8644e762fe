#include "parser/result_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zentivo::parser {

namespace {

// Large enough for the fixed form of the largest double (309 digits) and 12 decimals.
using TextBuffer = std::array<char, 400>;

// NaN prints as "nan" whatever its sign bit, which x86 sets on computed NaNs.
constexpr const char* kNotANumber = "nan";

}  // namespace

std::string typedResultText(double value) {
  if (std::isnan(value)) return kNotANumber;
  TextBuffer buffer;
  // to_chars gives the digits of printf's "%.12f" without depending on the C locale.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, 12);
  std::string text(buffer.data(), result.ptr);
  if (!std::isfinite(value)) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string exactResultText(double value) {
  if (std::isnan(value)) return kNotANumber;
  TextBuffer buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace zentivo::parser
