#pragma once
// What the calculator window reads when it is created and writes back at Exit.
#include "settings/calculator_settings.h"
#include "settings/profile_settings.h"
#include "settings/state_file.h"

#include <optional>
#include <string>

namespace zentivo::settings {

struct WindowSettings {
  ProfileSettings profile;        // "Decimal" already replaced by the ini file's precision
  CalculatorSettings calculator;  // precision and speech language
  StateFile state;                // dialogs' last inputs and the currency list
};

// Missing or damaged files give their defaults, without a message.
WindowSettings loadAtWindowCreation();

// Every "Options" value and the state file. Returns the message to show when the state
// file cannot be written ("Couldn't open file: %d"); a profile that cannot be written is
// not reported, as registry writes were not.
std::optional<std::string> saveAtExit(const ProfileSettings& profile, const StateFile& state);

}  // namespace zentivo::settings
