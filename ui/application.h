#pragma once
// The zentivo window program: start-up, single instance, the window and the tray.
#include <functional>

namespace zentivo::ui {

// True when a window can be shown: a display is named, or the Qt platform needs none.
bool displayAvailable(const std::function<const char*(const char*)>& environment);

int runApplication(int argc, char** argv);

}  // namespace zentivo::ui
