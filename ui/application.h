#pragma once
// The zentivo window program: start-up, single instance, the window and the tray.
#include <functional>

#include "window_kit/display_check.h"

namespace zentivo::ui {

class CCalculatorWindow;
class Voice;

// Gives the speech engine for a language identifier (nothing when the program was built
// without one).
using MakeVoice = std::function<Voice*(int languageId)>;

// The window's voice: the engine is made at the first thing to speak, never at start.
void giveWindowItsVoice(CCalculatorWindow& window, const MakeVoice& makeVoice);

int runApplication(int argc, char** argv, const MakeVoice& makeVoice = {});

}  // namespace zentivo::ui
