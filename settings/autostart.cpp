#include "settings/autostart.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace zentivo::settings {
namespace {

constexpr const char* kEntryName = "Zentivo - Ostrel Co.";

std::filesystem::path configHome() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config";
  return {};
}

// One argument of an Exec line, so no path can add arguments or field codes of its own:
// quoted, with '"', '`', '$' and the backslash escaped by a backslash; then, because the value is
// also a string whose own escapes are undone first, every backslash doubled; and '%'
// doubled, as field codes are expanded last.
std::string quotedExecArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string escaped;
  for (char c : quoted) {
    if (c == '\\') escaped += "\\\\";
    else if (c == '%') escaped += "%%";
    else escaped += c;
  }
  return escaped;
}

}  // namespace

std::filesystem::path autostartEntryPath() {
  const std::filesystem::path home = configHome();
  return home.empty() ? std::filesystem::path() : home / "autostart" / "zentivo.desktop";
}

bool autostartEnabled() {
  const std::filesystem::path path = autostartEntryPath();
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string autostartEntryText(const std::filesystem::path& executable) {
  return std::string("[Desktop Entry]\n") + "Type=Application\n" + "Name=" + kEntryName + "\n" +
         "Exec=" + quotedExecArgument(executable.string()) + " -h\n" + "X-GNOME-Autostart-enabled=true\n";
}

std::optional<std::string> setAutostart(bool on, const std::filesystem::path& executable) {
  const std::filesystem::path path = autostartEntryPath();
  if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory).message();
  std::error_code error;
  if (!on) {
    std::filesystem::remove(path, error);
    if (error) return error.message();
    return std::nullopt;
  }
  const std::string program = executable.string();
  // A line break would end the Exec line and let the rest become keys of its own.
  if (!executable.is_absolute() || program.find_first_of("\r\n") != std::string::npos)
    return std::make_error_code(std::errc::invalid_argument).message();
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return error.message();
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return std::error_code(errno ? errno : EACCES, std::generic_category()).message();
  out << autostartEntryText(executable);
  if (!out.flush()) return std::make_error_code(std::errc::io_error).message();
  return std::nullopt;
}

}  // namespace zentivo::settings
