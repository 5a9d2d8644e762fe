/*
 * Reads, writes and computes the tape window's stored placement. parsePlacement and
 * formatPlacement handle the two directions of the same six-number comma text, so any formatted
 * placement with a positive width and height parses back equal. defaultPlacement supplies the
 * first placement.
 */
#include "register/window_placement.h"

#include <array>
#include <charconv>
#include <string>

namespace tolvarin {

std::optional<WindowPlacement> parsePlacement(std::string_view text) {
  std::array<int, 6> numbers{};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) {
      // A comma must follow each number directly. from_chars skips no blanks, so "1, 2" is
      // refused.
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, numbers[i]);
    if (error != std::errc{}) return std::nullopt;
    at = next;
  }
  // Text left after the sixth number, such as a seventh field, makes the whole text invalid.
  if (at != end) return std::nullopt;
  const WindowPlacement placement{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
  // A zero or negative width or height is refused, for example left 10 and right 10.
  if (placement.width() <= 0 || placement.height() <= 0) return std::nullopt;
  return placement;
}

std::string formatPlacement(const WindowPlacement& p) {
  return std::to_string(p.left) + ',' + std::to_string(p.top) + ',' + std::to_string(p.right) + ',' +
         std::to_string(p.bottom) + ',' + std::to_string(p.showCommand) + ',' + std::to_string(p.flags);
}

// Example: a 600x400 pad in a 1600x1000 work area gives width 550 and free height 600, so left
// 525, top 100, right 1075 and bottom 500. Integer division truncates. showCommand and flags keep
// their defaults of 1 and 0.
WindowPlacement defaultPlacement(int keyPadWidth, int keyPadHeight, int workAreaWidth, int workAreaHeight) {
  WindowPlacement placement;
  const int width = keyPadWidth - 50;
  const int freeHeight = workAreaHeight - keyPadHeight;
  placement.left = (workAreaWidth - width) / 2;
  placement.top = freeHeight / 6;
  placement.right = placement.left + width;
  placement.bottom = placement.top + 2 * freeHeight / 3;
  return placement;
}

}  // namespace tolvarin
