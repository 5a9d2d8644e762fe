#pragma once
// The [Settings] values of CalculatorSetting.ini that the options sheet edits. The tax
// table and the formulas live in the same file (formula_store.h for the formulas).
#include "settings/ini_file.h"

#include <string>

namespace zentivo::settings {

inline constexpr int kEnglishLanguage = 1033;  // 0x409
// Precision codes 0 (floating) to 6; anything else in the file starts floating.
inline constexpr int kLargestPrecisionCode = 6;

struct CalculatorSettings {
  int decimPrecision = 0;                  // "DecimPrecision"
  int speakLanguage = kEnglishLanguage;    // "UseSpeakLanguageName": a Windows language identifier
  friend bool operator==(const CalculatorSettings&, const CalculatorSettings&) = default;
};

CalculatorSettings readCalculatorSettings(const IniFile& ini);
// Options sheet OK: both values, every other line of the file kept.
void writeCalculatorSettings(IniFile& ini, const CalculatorSettings& settings);

CalculatorSettings loadCalculatorSettings();
// Under the file's lock, on the file as it is now (ini_file_update.h); on failure *error
// (when given) says why.
bool saveCalculatorSettings(const CalculatorSettings& settings, std::string* error = nullptr);

// "Don't show this again" on the box about a speech language with no voice
// ("HideMissingVoiceNotice" in the same section).
bool loadMissingVoiceNoticeHidden();
bool saveMissingVoiceNoticeHidden();

}  // namespace zentivo::settings
