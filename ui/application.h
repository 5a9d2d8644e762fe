#pragma once
// The zentivo window program: start-up, single instance, the window and the tray.
#include "ui/app/display_check.h"

namespace zentivo::ui {

int runApplication(int argc, char** argv);

}  // namespace zentivo::ui
