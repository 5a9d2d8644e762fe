#pragma once
// "Always start at Windows Startup" on a Linux desktop: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/zentivo.desktop (~/.config/autostart when unset), that
// starts the calculator hidden in the tray with "-h".
#include <filesystem>
#include <optional>
#include <string>

namespace zentivo::settings {

std::filesystem::path autostartEntryPath();
bool autostartEnabled();

// The text of the entry for the given program (an absolute path).
std::string autostartEntryText(const std::filesystem::path& executable);

// Creates or overwrites the entry (on) or removes it (off). On failure returns the
// system's text for the error, and the caller puts the switch back.
std::optional<std::string> setAutostart(bool on, const std::filesystem::path& executable);

}  // namespace zentivo::settings
