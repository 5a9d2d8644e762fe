/*
 * Maps a keypad button's resource name to a KeyStyle by a linear search of a fixed table, with
 * Digit for any name not listed, and turns a style and a face into the four colours a key cap is
 * painted with. Only the up-face colours are stored for each style; colorsFor derives the
 * mouse-over and pressed faces from them, so a new style needs only a table entry and one case in
 * upColors. faceLetter gives each face's one-letter suffix.
 */
#include "window_kit/skin/key_style.h"

#include <array>

namespace zentivo::ui {
namespace {

// One row of the lookup table; the resource name must match exactly, case included.
struct StyleEntry {
  const char* resource;
  KeyStyle style;
};

// The search runs from the first entry, so a name listed twice takes its first style; names absent
// here, such as the digit keys, fall back to Digit.
constexpr std::array kResourceStyles{
    StyleEntry{"ADD", KeyStyle::Operator},      StyleEntry{"SUB", KeyStyle::Operator},
    StyleEntry{"MUL", KeyStyle::Operator},      StyleEntry{"DIV", KeyStyle::Operator},
    StyleEntry{"PERC", KeyStyle::Operator},     StyleEntry{"POSNEG", KeyStyle::Operator},
    StyleEntry{"TAX", KeyStyle::Operator},      StyleEntry{"EQU", KeyStyle::Total},
    StyleEntry{"C", KeyStyle::Clear},           StyleEntry{"CE", KeyStyle::Clear},
    StyleEntry{"CLEARTAPE", KeyStyle::Clear},   StyleEntry{"MC", KeyStyle::Memory},
    StyleEntry{"MR", KeyStyle::Memory},         StyleEntry{"M+", KeyStyle::Memory},
    StyleEntry{"MS", KeyStyle::Memory},         StyleEntry{"CPALL", KeyStyle::Function},
    StyleEntry{"CPRES", KeyStyle::Function},    StyleEntry{"PRN", KeyStyle::Function},
    StyleEntry{"SELL1", KeyStyle::Special},     StyleEntry{"SELL2", KeyStyle::Special},
    StyleEntry{"COST", KeyStyle::Special},      StyleEntry{"MAR", KeyStyle::Special},
    StyleEntry{"SOPTION", KeyStyle::Panel},     StyleEntry{"SFUNCTIONS", KeyStyle::Panel},
    StyleEntry{"SHELP", KeyStyle::Panel},       StyleEntry{"?", KeyStyle::Panel},
    StyleEntry{"Scientific", KeyStyle::Panel},  StyleEntry{"Standard", KeyStyle::Panel},
};

// Up-face colours; the other faces are derived so every style reacts alike.
KeyColors upColors(KeyStyle style) {
  // Each case gives top, bottom, rim and label, in the order of KeyColors' fields.
  switch (style) {
    case KeyStyle::Digit: return {QColor(0xfb, 0xf6, 0xe6), QColor(0xe0, 0xd6, 0xbc), QColor(0x8a, 0x80, 0x6a), QColor(0x2b, 0x27, 0x20)};
    case KeyStyle::Operator: return {QColor(0x6e, 0x6c, 0x68), QColor(0x48, 0x46, 0x43), QColor(0x22, 0x21, 0x1f), QColor(0xf3, 0xf0, 0xe8)};
    case KeyStyle::Total: return {QColor(0xf2, 0xa2, 0x3c), QColor(0xc8, 0x6e, 0x14), QColor(0x6e, 0x3a, 0x08), QColor(0xff, 0xfb, 0xf2)};
    case KeyStyle::Clear: return {QColor(0xde, 0x5a, 0x4a), QColor(0xa8, 0x2a, 0x20), QColor(0x5c, 0x14, 0x10), QColor(0xff, 0xf4, 0xf0)};
    case KeyStyle::Memory: return {QColor(0xa9, 0xad, 0xb0), QColor(0x80, 0x85, 0x89), QColor(0x3e, 0x42, 0x46), QColor(0x16, 0x18, 0x1a)};
    case KeyStyle::Function: return {QColor(0x8c, 0x9a, 0xa6), QColor(0x60, 0x6e, 0x7a), QColor(0x2c, 0x34, 0x3a), QColor(0xf4, 0xf7, 0xfa)};
    case KeyStyle::Special: return {QColor(0xd9, 0xd2, 0xb8), QColor(0xb5, 0xab, 0x8c), QColor(0x6a, 0x62, 0x4c), QColor(0x3a, 0x2a, 0x10)};
    case KeyStyle::Panel: return {QColor(0x55, 0x5a, 0x60), QColor(0x3a, 0x3e, 0x43), QColor(0x1c, 0x1e, 0x21), QColor(0xdd, 0xe2, 0xe6)};
  }
  // Reached only for a value outside the enumerators; it yields four default, invalid colours.
  return {};
}

}  // namespace

KeyStyle styleForResource(const QString& resourceName) {
  for (const auto& entry : kResourceStyles)
    if (resourceName == QLatin1String(entry.resource)) return entry.style;
  // Any name not in the table, an empty one included, is drawn as a digit.
  return KeyStyle::Digit;
}

KeyColors colorsFor(KeyStyle style, KeyFace face) {
  KeyColors colors = upColors(style);
  switch (face) {
    case KeyFace::Up: break;
    case KeyFace::Over:
      // lighter(112) scales the colour's HSV value by 1.12, and the bottom by 1.10, so the hovered
      // cap brightens a little more at the top; rim and label stay as they are.
      colors.top = colors.top.lighter(112);
      colors.bottom = colors.bottom.lighter(110);
      break;
    case KeyFace::Down:
      // A pressed key is lit from below: swap and darken the gradient.
      std::swap(colors.top, colors.bottom);
      colors.top = colors.top.darker(112);
      colors.bottom = colors.bottom.darker(104);
      break;
  }
  return colors;
}

QChar faceLetter(KeyFace face) {
  switch (face) {
    case KeyFace::Up: return QLatin1Char('U');
    case KeyFace::Over: return QLatin1Char('F');
    case KeyFace::Down: return QLatin1Char('D');
  }
  // Reached only for a value outside the three faces; it answers as for the up face.
  return QLatin1Char('U');
}

}  // namespace zentivo::ui
