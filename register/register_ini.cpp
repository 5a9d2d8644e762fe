#include "register/register_ini.h"

#include "register/regular_file.h"
#include "settings/suite_directory.h"

namespace tolvarin {

std::filesystem::path registerIniPath() { return zentivo::settings::suiteFile(kRegisterIniName); }

std::optional<zentivo::settings::IniFile> readRegisterIni(const std::filesystem::path& path, std::string* problem) {
  // One byte past the cap tells a file at the cap from a larger one.
  const RegularFileRead read = readRegularFile(path, static_cast<std::size_t>(zentivo::settings::kMostIniFileBytes) + 1);
  if (read.error) {
    if (problem) *problem = *read.error;
    return std::nullopt;
  }
  if (read.bytes.size() > zentivo::settings::kMostIniFileBytes) {
    if (problem) *problem = zentivo::settings::iniFileTooLargeMessage(path);
    return zentivo::settings::IniFile{};
  }
  return zentivo::settings::IniFile::parse(read.bytes);
}

}  // namespace tolvarin
