/*
 * Reads the calculator, profile and state settings when the window is created, and writes the
 * profile and state file back at exit.
 */
#include "settings/window_settings.h"

#include "settings/settings_files.h"

namespace zentivo::settings {

WindowSettings loadAtWindowCreation() {
  WindowSettings settings;
  settings.calculator = loadCalculatorSettings();
  settings.profile = loadProfile();
  settings.state = loadStateFile(stateFilePath());
  return settings;
}

std::optional<std::string> saveAtExit(const ProfileSettings& profile, const StateFile& state) {
  // The profile write's outcome is dropped, so only the state file's failure message reaches the
  // caller.
  saveProfileAtExit(profile);
  return saveStateFile(stateFilePath(), state);
}

}  // namespace zentivo::settings
