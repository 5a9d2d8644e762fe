/*
 * Builds the engine's options from stored profile integers: emulation and percent mode are clamped
 * into range, any nonzero flag becomes true, and the precision code is copied as stored.
 */
#include "core/engine_settings_from_profile.h"

#include <algorithm>

namespace zentivo::core {

EngineSettings engineSettingsFromProfile(const settings::ProfileSettings& profile) {
  EngineSettings settings;
  settings.emulation = static_cast<EmulationMode>(std::clamp(profile.emulation, 0, 2));
  settings.percentMode = std::clamp(profile.percentMode, 0, 4);
  settings.precisionCode = profile.decimal;
  settings.readback = profile.readBack != 0;
  settings.numbering = profile.lineNumbers != 0;
  settings.average = profile.average != 0;
  return settings;
}

}  // namespace zentivo::core
