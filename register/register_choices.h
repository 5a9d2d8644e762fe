#pragma once
// The register's own choices kept in tolvarin.ini [Settings] (the settings file's layout
// has no room for them): Training (0/1) and SalesExportFolder.
#include <filesystem>
#include <optional>
#include <string>

#include "settings/ini_file.h"

namespace tolvarin {

struct RegisterChoices {
  bool training = false;
  std::optional<std::filesystem::path> salesFolder;  // no sales export without one

  bool operator==(const RegisterChoices&) const = default;
};

RegisterChoices registerChoicesFrom(const zentivo::settings::IniFile& ini);
void storeRegisterChoices(zentivo::settings::IniFile& ini, const RegisterChoices& choices);

}  // namespace tolvarin
