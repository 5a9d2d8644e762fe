/*
 * Turns one key event into a KeyAction by trying its rules in a fixed order: Print Screen, then
 * other releases, Ctrl combinations, keypad editing keys while Num Lock is off, Shift+Insert, the
 * external keypad's remapping, named function keys, and last the plain key table. The first rule
 * that answers wins, so moving a rule changes which mapping a key gets. KeyMapState carries a
 * single flag between calls. The CanonLS120 Shift sets it, the next minus consumes it, and most
 * other keys clear it. isWindowShortcut and isTextEditingKey are separate tests the caller can use
 * to decide where a key goes.
 */
#include "ui/keymap/key_map.h"

#include <algorithm>
#include <array>

namespace zentivo::ui {
namespace {

// One row of the plain table, searched front to back; several keys may press the same operation
// (Slash and Question both give DIV, Equal, Return and Enter all give EQU).
struct PlainKey {
  int key;
  const char* operation;
};

// Keys that mean the same on the main row and the numeric pad, with or without Shift
// (Shift and = arrives as '+', Shift and 8 as '*', Shift and 5 as '%', Shift and ` as '~').
constexpr std::array kPlainKeys{
    PlainKey{Qt::Key_0, "0"},         PlainKey{Qt::Key_1, "1"},        PlainKey{Qt::Key_2, "2"},
    PlainKey{Qt::Key_3, "3"},         PlainKey{Qt::Key_4, "4"},        PlainKey{Qt::Key_5, "5"},
    PlainKey{Qt::Key_6, "6"},         PlainKey{Qt::Key_7, "7"},        PlainKey{Qt::Key_8, "8"},
    PlainKey{Qt::Key_9, "9"},         PlainKey{Qt::Key_Period, "DECIMAL"},
    PlainKey{Qt::Key_Plus, "ADD"},    PlainKey{Qt::Key_Minus, "SUB"},  PlainKey{Qt::Key_Asterisk, "MUL"},
    PlainKey{Qt::Key_Slash, "DIV"},   PlainKey{Qt::Key_Question, "DIV"},
    PlainKey{Qt::Key_Equal, "EQU"},   PlainKey{Qt::Key_Return, "EQU"}, PlainKey{Qt::Key_Enter, "EQU"},
    PlainKey{Qt::Key_Percent, "PERC"}, PlainKey{Qt::Key_AsciiTilde, "POSNEG"},
    PlainKey{Qt::Key_Backspace, "BACK"},
    PlainKey{Qt::Key_Delete, "DEL"},
};

// When `operation` is set, mapCtrlKey sends it to the engine and ignores `command`. For example,
// Ctrl+C becomes engine {"CPRES"}.
struct CtrlKey {
  int key;
  WindowCommand command;
  const char* operation;  // for shortcuts that stand for a keypad button
};

// Only the key is compared; Shift is not checked here, so Ctrl+Shift+A still gives
// FloatingDecimals. Ctrl+Shift+S and Ctrl+Shift+O are caught in mapKey before this table is
// reached.
constexpr std::array kCtrlKeys{
    CtrlKey{Qt::Key_A, WindowCommand::FloatingDecimals, nullptr},
    CtrlKey{Qt::Key_F, WindowCommand::FloatingDecimals, nullptr},
    CtrlKey{Qt::Key_C, WindowCommand::EngineKeys, "CPRES"},
    CtrlKey{Qt::Key_H, WindowCommand::OpenOptions, nullptr},
    CtrlKey{Qt::Key_I, WindowCommand::DateStamp, nullptr},
    CtrlKey{Qt::Key_J, WindowCommand::ReopenLastScreen, nullptr},
    CtrlKey{Qt::Key_K, WindowCommand::ToggleScientific, nullptr},
    CtrlKey{Qt::Key_L, WindowCommand::FormulaPanel, nullptr},
    CtrlKey{Qt::Key_Asterisk, WindowCommand::ReopenLastScreen, nullptr},
    CtrlKey{Qt::Key_M, WindowCommand::EngineKeys, "M+"},
    CtrlKey{Qt::Key_R, WindowCommand::EngineKeys, "MR"},
    CtrlKey{Qt::Key_S, WindowCommand::ToggleStatusBar, nullptr},
    CtrlKey{Qt::Key_T, WindowCommand::ToggleTapeFocus, nullptr},
    CtrlKey{Qt::Key_U, WindowCommand::Currency, nullptr},
    CtrlKey{Qt::Key_V, WindowCommand::ToggleVoice, nullptr},
    CtrlKey{Qt::Key_X, WindowCommand::EngineKeys, "TAX"},
};

// The external keypads send memory keys on the arrow keys.
struct ArrowKey {
  int key;
  const char* operation;
};
// Consulted only when an external keypad is chosen and the arrow lacks KeypadModifier. Numeric-pad
// arrows sent with Num Lock off have already become NumLockWarning in mapKey.
constexpr std::array kArrowMemoryKeys{
    ArrowKey{Qt::Key_Left, "MR"},
    ArrowKey{Qt::Key_Up, "M+"},
    ArrowKey{Qt::Key_Right, "MC"},
    ArrowKey{Qt::Key_Down, "MS"},
};

// Keys the numeric pad sends for its editing functions while Num Lock is off.
constexpr std::array kKeypadEditingKeys{
    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Left,
    Qt::Key_Up,     Qt::Key_Right,    Qt::Key_Down, Qt::Key_Clear, Qt::Key_Insert,
};

bool has(Qt::KeyboardModifiers mods, Qt::KeyboardModifier m) { return mods.testFlag(m); }

// A key missing from the table gives the default KeyAction, whose command is None, so the focused
// widget gets it. Ctrl+H gives window OpenOptions, and Ctrl+M gives engine {"M+"}.
KeyAction mapCtrlKey(int key) {
  const auto found = std::find_if(kCtrlKeys.begin(), kCtrlKeys.end(), [&](const CtrlKey& c) { return c.key == key; });
  if (found == kCtrlKeys.end()) return {};
  if (found->operation != nullptr) return KeyAction::engine({found->operation});
  return KeyAction::window(found->command);
}

// A None result means the keypad does not claim the key, and mapKey goes on with its usual
// mapping. CanonDK100i gets only the arrow memory keys; CanonLS120 also remaps Enter, Shift, the
// numeric-pad plus and minus.
KeyAction mapExternalKeypad(const KeyStroke& stroke, ExternalKeypad keypad, KeyMapState& state) {
  const bool keypadKey = has(stroke.modifiers, Qt::KeypadModifier);
  if (!keypadKey) {
    for (const auto& arrow : kArrowMemoryKeys)
      if (arrow.key == stroke.key) return KeyAction::engine({arrow.operation});
  }
  if (keypad != ExternalKeypad::CanonLS120) return {};
  switch (stroke.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyAction::engine({"ADD"});
    // A Shift press gives EQU at once and arms the flag, so the minus the keypad sends after it is
    // dropped.
    case Qt::Key_Shift:
      // The keypad's total key arrives as Shift followed by a minus that is not meant.
      state.swallowNextMinus = true;
      return KeyAction::engine({"EQU"});
    // Only the numeric-pad plus becomes PERC. The main-row plus returns None and reaches ADD
    // through the plain table.
    case Qt::Key_Plus:
      if (keypadKey) return KeyAction::engine({"PERC"});
      return {};
    // Either branch leaves the flag false. Swallow is not None, so mapKey returns it and the minus
    // never reaches the plain table.
    case Qt::Key_Minus:
      if (state.swallowNextMinus) {
        state.swallowNextMinus = false;
        return KeyAction::window(WindowCommand::Swallow);
      }
      return KeyAction::engine({"SUB"});
    default:
      return {};
  }
}

}  // namespace

// Needs Ctrl. Ctrl+Delete is mapped by mapKey to the engine's "CTRL+DEL", yet it is not counted
// here because the table test sees only Ctrl-table keys.
bool isWindowShortcut(const KeyStroke& stroke) {
  if (!has(stroke.modifiers, Qt::ControlModifier)) return false;
  if (has(stroke.modifiers, Qt::ShiftModifier) && (stroke.key == Qt::Key_S || stroke.key == Qt::Key_O)) return true;
  return mapCtrlKey(stroke.key).command != WindowCommand::None;
}

// KeypadModifier is stripped first, so numeric-pad arrows count the same as the arrow block. Any
// Alt or Meta rules the key out. Examples: Ctrl+Insert is true, Ctrl+Shift+Insert is false,
// Shift+Delete is true, and Delete alone is false.
bool isTextEditingKey(const KeyStroke& stroke) {
  const Qt::KeyboardModifiers modifiers = stroke.modifiers & ~Qt::KeypadModifier;
  const bool ctrl = has(modifiers, Qt::ControlModifier);
  const bool shift = has(modifiers, Qt::ShiftModifier);
  if ((modifiers & ~(Qt::ControlModifier | Qt::ShiftModifier)) != Qt::NoModifier) return false;
  switch (stroke.key) {
    case Qt::Key_A: case Qt::Key_C: case Qt::Key_X: case Qt::Key_V: case Qt::Key_Z: case Qt::Key_Y:
      return ctrl;
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
      return true;
    case Qt::Key_Insert:
      return ctrl != shift;
    case Qt::Key_Delete:
      return shift && !ctrl;
    default:
      return false;
  }
}

// Releases, Ctrl combinations and Print always return before the external keypad is consulted.
KeyAction mapKey(const KeyStroke& stroke, ExternalKeypad keypad, KeyMapState& state) {
  if (stroke.key == Qt::Key_Print) {
    // Acted on at release: the press belongs to the system's screenshot tools.
    return stroke.release ? KeyAction::window(WindowCommand::PrintTape) : KeyAction::window(WindowCommand::Swallow);
  }
  // Releases other than Print are ignored. They also leave swallowNextMinus untouched.
  if (stroke.release) return {};

  // Every path in this branch returns, so Ctrl with a digit or operator gives None rather than the
  // plain key.
  if (has(stroke.modifiers, Qt::ControlModifier)) {
    if (stroke.key == Qt::Key_Delete) return KeyAction::engine({"CTRL+DEL"});
    if (has(stroke.modifiers, Qt::ShiftModifier) && stroke.key == Qt::Key_S) return KeyAction::window(WindowCommand::SaveTape);
    if (has(stroke.modifiers, Qt::ShiftModifier) && stroke.key == Qt::Key_O) return KeyAction::window(WindowCommand::OpenTape);
    return mapCtrlKey(stroke.key);
  }

  // Checked before Shift+Insert and the external keypad. A numeric-pad Insert is a warning even
  // with Shift, and numeric-pad arrows never become memory keys.
  const bool keypadKey = has(stroke.modifiers, Qt::KeypadModifier);
  if (keypadKey && std::find(kKeypadEditingKeys.begin(), kKeypadEditingKeys.end(), stroke.key) != kKeypadEditingKeys.end())
    return KeyAction::window(WindowCommand::NumLockWarning);

  if (stroke.key == Qt::Key_Insert && has(stroke.modifiers, Qt::ShiftModifier))
    return KeyAction::window(WindowCommand::Paste);

  // The external keypad overrides the usual meaning only when it returns something other than
  // None.
  if (keypad != ExternalKeypad::None) {
    KeyAction external = mapExternalKeypad(stroke, keypad, state);
    if (external.command != WindowCommand::None) return external;
  }
  // Only keys that reach this point clear the flag. Shift is excluded, so a Shift with no LS120
  // claim leaves an armed flag as it is.
  if (stroke.key != Qt::Key_Shift) state.swallowNextMinus = false;

  switch (stroke.key) {
    case Qt::Key_Escape:
      return KeyAction::window(WindowCommand::Escape);
    case Qt::Key_F1:
      return KeyAction::window(WindowCommand::Help);
    case Qt::Key_F9:
      return KeyAction::window(WindowCommand::SpeakTape);
    case Qt::Key_Menu:
      return KeyAction::window(WindowCommand::ProgramMenu);
    case Qt::Key_F10:
      if (has(stroke.modifiers, Qt::ShiftModifier)) return KeyAction::window(WindowCommand::ProgramMenu);
      return {};
    case Qt::Key_F12:
      // F12 presses zero twice, in order.
      return KeyAction::engine({"0", "0"});
    case Qt::Key_Comma:
      // Some keypad layouts send ',' from the point key.
      if (keypadKey) return KeyAction::engine({"DECIMAL"});
      return {};
    default:
      break;
  }
  // Last resort, first match wins. A key in neither the switch nor the table gives None.
  for (const auto& plain : kPlainKeys)
    if (plain.key == stroke.key) return KeyAction::engine({plain.operation});
  return {};
}

}  // namespace zentivo::ui
