#pragma once
// The settings dialog's OK once its fields have been read: the file takes the new
// settings with the register's current totals, then the engine takes the settings.
#include <filesystem>
#include <optional>
#include <string>

#include "register/register_engine.h"
#include "register/register_settings.h"

namespace tolvarin {

// Returns the message to show when the file cannot be written; the engine then keeps
// its settings, so what runs always matches what the file will hold next time.
std::optional<std::string> confirmSettings(const std::filesystem::path& path, const RegisterSettings& settings,
                                           RegisterEngine& engine);

}  // namespace tolvarin
