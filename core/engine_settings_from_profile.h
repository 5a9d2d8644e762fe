#pragma once
// The keystroke engine's options from the stored profile values: one mapping for the
// window and the command line, so both start the engine alike.
#include "core/engine_settings.h"
#include "settings/profile_settings.h"

namespace zentivo::core {

// `profile.decimal` holds the precision code (DecimPrecision, which loadProfile puts
// there). Emulation and percent mode outside the engine's range are clamped into it.
EngineSettings engineSettingsFromProfile(const settings::ProfileSettings& profile);

}  // namespace zentivo::core
