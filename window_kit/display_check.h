#pragma once
// Whether a window program can start here, asked before Qt would abort without a display.
#include <functional>

namespace zentivo::ui {

// True when a window can be shown: a display is named, or the Qt platform needs none.
bool displayAvailable(const std::function<const char*(const char*)>& environment);

}  // namespace zentivo::ui
