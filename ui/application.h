#pragma once
// The zentivo window program: start-up, single instance, the window and the tray.
#include <functional>

#include "window_kit/display_check.h"

namespace zentivo::ui {

class Voice;

// `makeVoice` gives the speech engine for the language identifier (nothing when the
// program was built without one).
int runApplication(int argc, char** argv, const std::function<Voice*(int languageId)>& makeVoice = {});

}  // namespace zentivo::ui
