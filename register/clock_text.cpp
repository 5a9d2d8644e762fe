/*
 * Formats a std::tm into the register's clock texts by running strftime into a zeroed 64-byte
 * buffer.
 */
#include "register/clock_text.h"

#include <array>

namespace tolvarin {
namespace {

std::string formatTime(const std::tm& time, const char* format) {
  std::array<char, 64> buffer{};
  const std::size_t length = std::strftime(buffer.data(), buffer.size(), format, &time);
  // strftime returns 0 when the text does not fit, so an overlong result comes back empty.
  return std::string(buffer.data(), length);
}

}  // namespace

std::string clockTimeText(const std::tm& time) { return formatTime(time, "%H: %M: %S"); }

std::string clockDateText(const std::tm& time, int dateMode) {
  return formatTime(time, dateMode == 1 ? "%d-%m-%y" : "%m-%d-%y");
}

}  // namespace tolvarin
