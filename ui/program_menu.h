#pragma once
// The program menu of the tray icon, also reachable from the window's menu button:
// "&Open Zentivo", "Always start at login", "Always On Top", the tape files, "About
// Zentivo..." and "Exit".
class QMenu;

namespace zentivo::ui {

class CCalculatorWindow;

inline constexpr const char* kOpenText = "&Open Zentivo";
// On this platform the entry is the desktop session's autostart file.
inline constexpr const char* kStartupText = "Always start at login";
inline constexpr const char* kOnTopText = "Always On Top";
inline constexpr const char* kAboutText = "About Zentivo...";
inline constexpr const char* kExitText = "Exit";
// Object names of the tape file entries, which the tape's right-click menu shows too.
inline constexpr const char* kSaveTapeAction = "saveTape";
inline constexpr const char* kOpenTapeAction = "openTape";

// The menu belongs to the window; its check marks are refreshed each time it opens.
QMenu* createProgramMenu(CCalculatorWindow& window);

}  // namespace zentivo::ui
