/*
 * Reads and writes the register's Training flag and sales export folder in the ini file's Settings
 * section; storing then reading gives back the same choices.
 */
#include "register/register_choices.h"

namespace tolvarin {
namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kTrainingKey = "Training";
constexpr const char* kSalesFolderKey = "SalesExportFolder";

}  // namespace

RegisterChoices registerChoicesFrom(const zentivo::settings::IniFile& ini) {
  RegisterChoices choices;
  // Any non-zero Training value counts as on; a missing key reads as 0, so training is off.
  choices.training = ini.getInt(kSection, kTrainingKey, 0) != 0;
  const std::string folder = ini.getString(kSection, kSalesFolderKey);
  // An empty folder string means no sales export, so salesFolder stays empty.
  if (!folder.empty()) choices.salesFolder = folder;
  return choices;
}

void storeRegisterChoices(zentivo::settings::IniFile& ini, const RegisterChoices& choices) {
  ini.setInt(kSection, kTrainingKey, choices.training ? 1 : 0);
  if (choices.salesFolder) {
    ini.set(kSection, kSalesFolderKey, choices.salesFolder->string());
  } else {
    // Without a folder the key is removed, so a later read also finds no folder.
    ini.remove(kSection, kSalesFolderKey);
  }
}

}  // namespace tolvarin
