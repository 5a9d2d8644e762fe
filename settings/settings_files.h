#pragma once
// The three settings files of the calculator, all in the suite directory.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::settings {

// The values of the profile sections "Options" and "Settings".
inline constexpr std::string_view kProfileFileName = "profile.ini";
// Precision, speech language, taxes and formulas; the same file a user may bring along.
inline constexpr std::string_view kCalculatorSettingFileName = "CalculatorSetting.ini";
// The calculators' last inputs and the currency list.
inline constexpr std::string_view kStateFileName = "initialData.dat";

std::filesystem::path profilePath();
std::filesystem::path calculatorSettingPath();
std::filesystem::path stateFilePath();

// One message per settings file that exists and is not read (too large, not a regular
// file, a read error): its defaults are then used and it is not written over. Empty when
// all can be read. Shown once when the program starts.
std::vector<std::string> settingsFileProblems();

}  // namespace zentivo::settings
