/*
 * Gives each keypad key its resource name and the text the spreadsheet grid takes. keyFromName and
 * keyName scan one table front to back, so a name not in it gives nullopt and a key not in it an
 * empty view.
 */
#include "core/key.h"

#include <array>
#include <utility>

namespace zentivo::core {
namespace {

struct KeyName {
  Key key;
  std::string_view name;
};

// Names match exactly and case-sensitively; MMINUS is named "MS" after its button, and CTRL_DEL's
// name contains a plus sign.
constexpr std::array kKeyNames = {
    KeyName{Key::Digit0, "0"},     KeyName{Key::Digit1, "1"},       KeyName{Key::Digit2, "2"},
    KeyName{Key::Digit3, "3"},     KeyName{Key::Digit4, "4"},       KeyName{Key::Digit5, "5"},
    KeyName{Key::Digit6, "6"},     KeyName{Key::Digit7, "7"},       KeyName{Key::Digit8, "8"},
    KeyName{Key::Digit9, "9"},     KeyName{Key::DECIMAL, "DECIMAL"}, KeyName{Key::ADD, "ADD"},
    KeyName{Key::SUB, "SUB"},      KeyName{Key::MUL, "MUL"},        KeyName{Key::DIV, "DIV"},
    KeyName{Key::EQU, "EQU"},      KeyName{Key::PERC, "PERC"},      KeyName{Key::POSNEG, "POSNEG"},
    KeyName{Key::CE, "CE"},        KeyName{Key::C, "C"},            KeyName{Key::BACK, "BACK"},
    KeyName{Key::DEL, "DEL"},      KeyName{Key::CTRL_DEL, "CTRL+DEL"}, KeyName{Key::ESC, "ESC"},
    KeyName{Key::MC, "MC"},        KeyName{Key::MR, "MR"},          KeyName{Key::MPLUS, "M+"},
    KeyName{Key::MMINUS, "MS"},    KeyName{Key::TAX, "TAX"},        KeyName{Key::SELL1, "SELL1"},
    KeyName{Key::MAR1, "MAR1"},    KeyName{Key::COST2, "COST2"},    KeyName{Key::MAR2, "MAR2"},
    KeyName{Key::COST3, "COST3"},  KeyName{Key::SELL2, "SELL2"},    KeyName{Key::CLEARTAPE, "CLEARTAPE"},
};

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (const auto& entry : kKeyNames)
    if (entry.name == name) return entry.key;
  return std::nullopt;
}

std::string_view keyName(Key key) {
  for (const auto& entry : kKeyNames)
    if (entry.key == key) return entry.name;
  return {};
}

std::string_view gridText(Key key) {
  // A digit key hands its own name, which is the digit itself: Digit7 gives "7".
  if (isDigitKey(key)) return keyName(key);
  switch (key) {
    case Key::DECIMAL: return ".";
    case Key::ADD: return "+";
    case Key::SUB: return "-";
    case Key::MUL: return "*";
    case Key::DIV: return "/";
    case Key::EQU: return "=";
    case Key::PERC: return "%";
    // The grid has no text of its own for these two; it gets the key's name.
    case Key::POSNEG: return "POSNEG";
    case Key::TAX: return "TAX";
    // The editing, memory, price and tape keys land here and give an empty view.
    default: return {};
  }
}

}  // namespace zentivo::core
