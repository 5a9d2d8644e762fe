#pragma once
// The key operations of the calculator keypad, and their resource names, shared by the
// window's key map and the command line.
#include <optional>
#include <string_view>

namespace zentivo::core {

enum class Key {
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  DECIMAL,
  ADD, SUB, MUL, DIV, EQU, PERC,
  POSNEG,
  CE, C, BACK, DEL, CTRL_DEL, ESC,
  MC, MR, MPLUS, MMINUS,  // the MS button subtracts
  TAX,
  SELL1, MAR1,  // SELL/MAR: cost price
  COST2, MAR2,  // COST/MAR: selling price
  COST3, SELL2, // COST/SELL: margin
  CLEARTAPE,
};

std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

constexpr bool isDigitKey(Key key) { return key >= Key::Digit0 && key <= Key::Digit9; }
constexpr char digitOf(Key key) { return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Digit0))); }
constexpr Key digitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

// The text a key hands to the spreadsheet grid; empty for keys the grid never takes.
std::string_view gridText(Key key);

}  // namespace zentivo::core
