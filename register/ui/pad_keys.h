#pragma once
// The keys of the register's pad: their face names, captions, places on the pad, what
// they do and the keyboard key that presses them. The pad, the keyboard handling and
// the shortcuts window's chart all read this one table.
#include <Qt>
#include <optional>
#include <span>
#include <variant>

#include "register/register_key.h"
#include "window_kit/skin/key_style.h"

namespace tolvarin::ui {

// The keys the pad handles itself rather than the engine.
enum class PadCommand { Clerk, Settings, Help, Print };

using PadAction = std::variant<RegisterKey, PadCommand>;

struct PadKey {
  const char* upFace;    // the up face's name, also the button's object name
  const char* downFace;
  const char* caption;
  PadAction action;
  int row;
  int column;
  int columnSpan;
  zentivo::ui::KeyStyle style;
  const char* shortcut;  // the keyboard key as the chart names it; empty for none
  const char* spokenName;  // what a screen reader says for the key: "Department 1", "Subtotal"
};

std::span<const PadKey> padKeys();
inline constexpr int kPadRows = 5;
inline constexpr int kPadColumns = 8;

// What a key press of the keyboard does; nothing for keys without a meaning (the top
// row's 9 and 0, keys held with Ctrl or Alt).
std::optional<PadAction> actionForKeyboard(int key, Qt::KeyboardModifiers modifiers);

}  // namespace tolvarin::ui
