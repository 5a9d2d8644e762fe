#pragma once
// The status line of the tape window: emulation mode, voice readback, decimal setting and
// the running grand total.
#include <string>

#include "core/engine_settings.h"

namespace zentivo::core {

std::string statusLineText(const EngineSettings& settings, double runningGrandTotal);

}  // namespace zentivo::core
