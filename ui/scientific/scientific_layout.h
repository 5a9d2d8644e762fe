#pragma once
// Where each key of the scientific block sits, what it shows, how it looks and what it
// sends: one table, so a key is found and moved in one place. Operations are the
// scientific keypad's command names ("SIN", "X^Y", "(") or a window key that opens a
// menu ("A", "Const") or flips the paired keys ("SHIFT").
#include <span>

#include "window_kit/skin/key_style.h"

namespace zentivo::ui {

struct ScientificKeySlot {
  const char* operation;  // also the button's resource and object name
  const char* label;
  KeyStyle style;
  int row;
  int column;
  int columnSpan = 1;
  // The key this slot shows while SHIFT is on; none when the slot is not paired.
  const char* shiftedOperation = nullptr;
  const char* shiftedLabel = nullptr;
};

std::span<const ScientificKeySlot> scientificKeys();

inline constexpr const char* kShiftOperation = "SHIFT";
inline constexpr const char* kRegisterMenuOperation = "A";
inline constexpr const char* kConstantMenuOperation = "Const";
// Shows the formula panel of the tape window.
inline constexpr const char* kFormulaOperation = "FORMULA";

}  // namespace zentivo::ui
