#pragma once
// The time and date texts that the sale trailer prints and the tape window shows.
#include <ctime>
#include <string>

namespace tolvarin {

// "%H: %M: %S", a space after each colon.
std::string clockTimeText(const std::tm& time);

// "%m-%d-%y" in date mode 0 (and any other value), "%d-%m-%y" in date mode 1.
std::string clockDateText(const std::tm& time, int dateMode);

}  // namespace tolvarin
