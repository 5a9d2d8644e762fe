#include "window_kit/display_check.h"

#include <string_view>

namespace zentivo::ui {

bool displayAvailable(const std::function<const char*(const char*)>& environment) {
  const auto set = [&](const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
  };
  // A platform that draws without a desktop (offscreen, vnc, ...) needs no display.
  if (set("QT_QPA_PLATFORM")) {
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    if (!platform.starts_with("xcb") && !platform.starts_with("wayland")) return true;
  }
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace zentivo::ui
