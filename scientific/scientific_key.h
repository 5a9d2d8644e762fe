#pragma once
// The keys of the scientific keypad and its pop-up menus, and their command-line names
// ("SIN", "X^Y", "REG:A", "CONST:60000", "RANGE:2", "(" ...).
#include <optional>
#include <string>
#include <string_view>

namespace zentivo::scientific {

enum class ScientificKey {
  // Unary functions of the display value.
  Sin, Cos, Tan, Asin, Acos, Atan, Log, Ln, Sqrt, Abs, Ceil, Floor,
  Square, Cube, CubeRoot, ExpE, Exp10, Reciprocal,
  Factorial,
  // Two-operand keys: pending operations of the engine.
  Power, Modulo, Permutations, Combinations, Root,
  // Value keys.
  Pi, E, Ans, X, Y,
  RegisterItem,  // an item of the A menu; argument 0 to 7 for A to H
  ExponentDisplay,  // F-E
  Fraction,
  Random,
  RandomRange,  // an item of the Random menu; argument 1 to 3
  Constant,     // an item of the Const menu; argument is its command number
  Degrees, Radians, Grads,
  OpenParenthesis, CloseParenthesis,
};

// One press: the key and, for the menu items, which item.
struct ScientificCommand {
  ScientificKey key;
  int argument = 0;
  friend bool operator==(const ScientificCommand&, const ScientificCommand&) = default;
};

// The command-line token of a press, or nothing for an unknown name or item.
std::optional<ScientificCommand> scientificCommandFromName(std::string_view name);
std::string scientificCommandName(const ScientificCommand& command);

}  // namespace zentivo::scientific
