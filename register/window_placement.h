#pragma once
// The tape window's stored placement: "left,top,right,bottom,show,flags", six whole
// numbers, kept in tolvarin.ini under [VemoCalculator] Window.
#include <optional>
#include <string>
#include <string_view>

namespace tolvarin {

inline constexpr const char* kPlacementSection = "VemoCalculator";
inline constexpr const char* kPlacementKey = "Window";

struct WindowPlacement {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int showCommand = 1;
  int flags = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const WindowPlacement&) const = default;
};

// Six comma-separated whole numbers with a positive width and height; anything else
// (extra text, missing numbers, an empty rectangle) is no placement.
std::optional<WindowPlacement> parsePlacement(std::string_view text);
std::string formatPlacement(const WindowPlacement& placement);

// The first placement: the tape window keyPadWidth - 50 wide, centred, a sixth of the
// free height from the top and two thirds of it high, in a work area of W x H.
WindowPlacement defaultPlacement(int keyPadWidth, int keyPadHeight, int workAreaWidth, int workAreaHeight);

}  // namespace tolvarin
