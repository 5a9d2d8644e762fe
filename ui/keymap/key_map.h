#pragma once
// The keyboard map of the calculator window: a pure function from one key event to
// what the window should do, so every mapping can be tested without a window.
#include <QtCore/qnamespace.h>

#include "ui/keymap/key_action.h"

namespace zentivo::ui {

// External USB keypads whose keys are read differently ("UseCanonLS120Calculateor").
enum class ExternalKeypad { None = 0, CanonLS120 = 1, CanonDK100i = 2 };

struct KeyStroke {
  int key = 0;  // Qt::Key
  Qt::KeyboardModifiers modifiers;
  bool release = false;
};

// State the map carries between keys: model 1's Shift (equals) swallows the next minus.
struct KeyMapState {
  bool swallowNextMinus = false;
};

// Maps a key event that arrived while the display had the focus. Ctrl shortcuts are
// mapped the same way whichever field has the focus; the caller decides.
KeyAction mapKey(const KeyStroke& stroke, ExternalKeypad keypad, KeyMapState& state);

// True for shortcuts that work while the tape field has the focus too.
bool isWindowShortcut(const KeyStroke& stroke);

// True for the keys a text box edits its text with: Ctrl+A/C/X/V/Z/Y (Shift too), Home,
// End and the arrows (with Shift or Ctrl), Shift+Insert, Ctrl+Insert and Shift+Delete.
// While a text box has the focus they are left to it, whatever the key map says.
bool isTextEditingKey(const KeyStroke& stroke);

}  // namespace zentivo::ui
