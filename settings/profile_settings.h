#pragma once
// The display and keypad options of the calculator window: sections "Options" and
// "Settings" of the per-user profile (profile.ini in the suite directory), with the
// value names and defaults the calculator has always used. Integers are kept as read,
// so a mode value the window does not know yet survives a save.
#include "settings/ini_file.h"

#include <string>

namespace zentivo::settings {

struct ProfileSettings {
  // "Options"
  int percentMode = 0;           // "Percent": 0 to 4
  int lineNumbers = 0;           // "Number"
  int decimal = 0;               // "Decimal": replaced at load by "DecimPrecision" of CalculatorSetting.ini
  int average = 0;               // "Average"
  int largeDisplay = 1;          // "Large Display"
  int readBack = 1;              // "Read Back"
  int displayStatus = 0;         // "Display Status": the status bar of the tape window
  int emulation = 0;             // "Emulate": 0 calculator, 1 adding machine, 2 spreadsheet
  std::string taxRate;           // "Tax Rate": legacy text, kept but not used by the tax key
  int round = 0;                 // "Round": read, then set to 0
  int hideSpecialButtons = 0;    // "Display Special Button"
  int tapeOnly = 0;              // "Display Tape Only"
  int displayRedHint = 0;        // "Display Red Hint": captions under the special key pairs
  int dontShowRepeat = 0;        // "Don't Show Repeat"
  int showShortcutsOnStart = 1;  // "Display shortcur on start"
  int optionsPageIndex = 0;      // "ProPageActiveIndex"
  int alwaysOnTop = 1;           // "VemoCalculateAlwaysTopMost"
  int keepTape = 0;              // "KeepTape": the tape is kept in the suite directory between runs
  // "Settings"
  int keypadModel = 0;  // "UseCanonLS120Calculateor": 0 none, 1 Canon LS-120TKII, 2 Canon DK 100i
  int viewerShow = 0;   // "Viewer Show": read at start, no effect

  friend bool operator==(const ProfileSettings&, const ProfileSettings&) = default;
};

inline constexpr std::string_view kOptionsSection = "Options";
inline constexpr std::string_view kSettingsSection = "Settings";

// What the window starts with: the stored values (defaults for missing ones), "Decimal"
// replaced by the given precision code and the rounding mode at 0.
ProfileSettings readProfile(const IniFile& profile, int decimPrecision);
// Every "Options" value, as the Exit command stores them.
void writeOptions(IniFile& profile, const ProfileSettings& settings);

// The file-level steps. Saving keeps every other line of the file; false when the file
// cannot be written.
ProfileSettings loadProfile();  // uses DecimPrecision from CalculatorSetting.ini
bool saveProfileAtExit(const ProfileSettings& settings);
bool saveAlwaysOnTop(int alwaysOnTop);  // the tray toggle writes at once
bool saveKeypadModel(int keypadModel);  // options sheet OK

}  // namespace zentivo::settings
