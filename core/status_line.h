#pragma once
// The status line of the tape window: emulation mode, voice readback, decimal setting and
// the grand total the third equals press would print.
#include <string>

#include "core/engine_settings.h"

namespace zentivo::core {

std::string statusLineText(const EngineSettings& settings, double grandTotal);

}  // namespace zentivo::core
