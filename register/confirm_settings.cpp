/*
 * Writes the settings together with the engine's kept totals to the file first, and hands the
 * settings to the engine only once that write has succeeded.
 */
#include "register/confirm_settings.h"

#include "register/settings_file.h"

namespace tolvarin {

std::optional<std::string> confirmSettings(const std::filesystem::path& path, const RegisterSettings& settings,
                                           RegisterEngine& engine) {
  if (auto error = writeSettingsFile(path, settings, engine.keptTotals())) return error;
  engine.applySettings(settings);
  return std::nullopt;
}

}  // namespace tolvarin
