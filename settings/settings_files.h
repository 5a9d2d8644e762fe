#pragma once
// The three settings files of the calculator, all in the suite directory.
#include <filesystem>
#include <string_view>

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

}  // namespace zentivo::settings
