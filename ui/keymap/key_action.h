#pragma once
// What one keyboard event asks of the calculator window: key operations for the
// engine (named like the keypad buttons), or one of the window's own commands.
#include <QString>
#include <QStringList>

namespace zentivo::ui {

enum class WindowCommand {
  None,             // the key is not ours: let the focused widget have it
  EngineKeys,       // press the operations in `keys`, in order
  Escape,           // ESC for the engine; also leaves the tape-only view
  PrintTape,        // PrtScrn, acted on at release
  Help,             // F1
  FloatingDecimals, // Ctrl+A, Ctrl+F
  OpenOptions,      // Ctrl+H
  DateStamp,        // Ctrl+I
  ReopenLastScreen, // Ctrl+J, Ctrl and keypad *
  ToggleStatusBar,  // Ctrl+S
  ToggleTapeFocus,  // Ctrl+T
  Currency,         // Ctrl+U
  ToggleVoice,      // Ctrl+V
  NumLockWarning,   // keypad editing key while Num Lock is off
  Paste,            // Shift+Insert: a number from the clipboard into the entry
  SaveTape,         // Ctrl+Shift+S
  OpenTape,         // Ctrl+Shift+O
  Swallow,          // handled by doing nothing (e.g. the minus after model 1's Shift)
  ToggleScientific, // Ctrl+K: the scientific keypad or the standard one
  FormulaPanel,     // Ctrl+L: the user formulas
  SpeakTape,        // F9: the tape read aloud
  ProgramMenu,      // Menu, Shift+F10
};

struct KeyAction {
  WindowCommand command = WindowCommand::None;
  QStringList keys;  // for EngineKeys

  static KeyAction engine(QStringList operations) { return {WindowCommand::EngineKeys, std::move(operations)}; }
  static KeyAction window(WindowCommand c) { return {c, {}}; }
  bool operator==(const KeyAction&) const = default;
};

}  // namespace zentivo::ui
