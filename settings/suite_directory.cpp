/*
 * Works out the suite's per-user folder from environment variables, where the first non-empty one
 * wins, and builds paths under it. Nothing is cached, so every call reads the environment again.
 */
#include "settings/suite_directory.h"

#include <cstdlib>
#include <system_error>

namespace zentivo::settings {
namespace {

std::filesystem::path fromEnv(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty both give an empty path, which suiteDirectory reads as "try the next source".
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path suiteDirectory() {
  if (auto home = fromEnv("ZENTIVO_HOME"); !home.empty()) return home;
  if (auto xdg = fromEnv("XDG_CONFIG_HOME"); !xdg.empty()) return xdg / "zentivo";
  if (auto home = fromEnv("HOME"); !home.empty()) return home / ".config" / "zentivo";
  // This is the last resort when no variable is set, and it is relative to the process's working
  // directory.
  return std::filesystem::current_path() / ".zentivo";
}

std::filesystem::path suiteFile(std::string_view name) { return suiteDirectory() / std::filesystem::path(name); }

bool ensureSuiteDirectory() {
  std::error_code error;
  std::filesystem::create_directories(suiteDirectory(), error);
  return !error;
}

}  // namespace zentivo::settings
