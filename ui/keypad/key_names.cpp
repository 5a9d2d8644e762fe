/*
 * A fixed table gives each key operation a spoken name and the text of its keyboard shortcut.
 * findKeyName finds an entry by exact, case-sensitive match. nameKey applies an entry to a button:
 * its accessible name, a description naming the shortcut, and a tooltip. The shortcut column is
 * only text; nothing here binds a key.
 */
#include "ui/keypad/key_names.h"

#include <QAbstractButton>
#include <array>

namespace zentivo::ui {
namespace {

// Searched front to back, so if an operation were listed twice only its first row would be used.
// The operation strings must equal what each button carries, including case ("Scientific" and
// "SCIENTIFIC" would differ).
constexpr std::array kKeyNames{
    // The standard pad.
    KeyName{"CLEARTAPE", "Clear tape", ""},
    KeyName{"CPALL", "Copy all of the tape", ""},
    KeyName{"CPRES", "Copy the result", "Ctrl+C"},
    KeyName{"PRN", "Print the tape", ""},
    KeyName{"TAX", "Tax", "Ctrl+X"},
    KeyName{"MC", "Memory clear", ""},
    KeyName{"MR", "Memory recall", "Ctrl+R"},
    KeyName{"M+", "Memory add", "Ctrl+M"},
    KeyName{"MS", "Memory subtract", ""},
    KeyName{"CE", "Clear entry", ""},
    KeyName{"C", "Clear", "Escape"},
    KeyName{"0", "0", "0"},
    KeyName{"1", "1", "1"},
    KeyName{"2", "2", "2"},
    KeyName{"3", "3", "3"},
    KeyName{"4", "4", "4"},
    KeyName{"5", "5", "5"},
    KeyName{"6", "6", "6"},
    KeyName{"7", "7", "7"},
    KeyName{"8", "8", "8"},
    KeyName{"9", "9", "9"},
    KeyName{"DECIMAL", "Decimal point", "."},
    KeyName{"ADD", "Add", "+"},
    KeyName{"SUB", "Subtract", "-"},
    KeyName{"MUL", "Multiply", "*"},
    KeyName{"DIV", "Divide", "/"},
    KeyName{"PERC", "Percent", "%"},
    KeyName{"POSNEG", "Change sign", "~"},
    KeyName{"EQU", "Equals", "= or Enter"},
    KeyName{"SELL1", "Sell price from cost and margin", ""},
    KeyName{"MAR1", "Margin, with the sell price", ""},
    KeyName{"COST2", "Cost price from sell price and margin", ""},
    KeyName{"MAR2", "Margin, with the cost price", ""},
    KeyName{"COST3", "Cost price from margin and sell price", ""},
    KeyName{"SELL2", "Sell price, with the margin", ""},
    // The panel over the display.
    KeyName{"SOPTION", "Options", "Ctrl+H"},
    KeyName{"SFUNCTIONS", "Calculator functions", "Ctrl+J"},
    KeyName{"Scientific", "Scientific keypad", "Ctrl+K"},
    KeyName{"Standard", "Standard keypad", "Ctrl+K"},
    KeyName{"SHELP", "Help", "F1"},
    KeyName{"?", "About Zentivo", ""},
    KeyName{"MENU", "Program menu", "Menu or Shift+F10"},
    KeyName{"MINIMIZE", "Minimize", ""},
    // The scientific pad.
    KeyName{"SHIFT", "Shift", ""},
    KeyName{"DEG", "Degrees", ""},
    KeyName{"RAD", "Radians", ""},
    KeyName{"GRAD", "Grads", ""},
    KeyName{"F-E", "Scientific notation", ""},
    KeyName{"FRAC", "Fraction", ""},
    KeyName{"SIN", "Sine", ""},
    KeyName{"COS", "Cosine", ""},
    KeyName{"TAN", "Tangent", ""},
    KeyName{"ASIN", "Arc sine", ""},
    KeyName{"ACOS", "Arc cosine", ""},
    KeyName{"ATAN", "Arc tangent", ""},
    KeyName{"LOG", "Common logarithm", ""},
    KeyName{"LN", "Natural logarithm", ""},
    KeyName{"N!", "Factorial", ""},
    KeyName{"X^2", "Square", ""},
    KeyName{"X^3", "Cube", ""},
    KeyName{"SQRT", "Square root", ""},
    KeyName{"XSQRT3", "Cube root", ""},
    KeyName{"E^X", "e to the power of x", ""},
    KeyName{"10^X", "10 to the power of x", ""},
    KeyName{"X^Y", "x to the power of y", ""},
    KeyName{"XSQRTY", "y-th root of x", ""},
    KeyName{"MOD", "Modulo", ""},
    KeyName{"NPR", "Permutations", ""},
    KeyName{"NCR", "Combinations", ""},
    KeyName{"1/X", "Reciprocal", ""},
    KeyName{"ABS", "Absolute value", ""},
    KeyName{"CEIL", "Round up to a whole number", ""},
    KeyName{"FLOOR", "Round down to a whole number", ""},
    KeyName{"RAN", "Random number", ""},
    KeyName{"Const", "Constants menu", ""},
    KeyName{"PI", "Pi", ""},
    KeyName{"E", "e", ""},
    KeyName{"ANS", "Last answer", ""},
    KeyName{"X", "Variable X", ""},
    KeyName{"Y", "Variable Y", ""},
    KeyName{"A", "Variables menu", ""},
    KeyName{"(", "Open parenthesis", "("},
    KeyName{")", "Close parenthesis", ")"},
    KeyName{"FORMULA", "Formulas", "Ctrl+T"},
};

}  // namespace

// Linear search. The pointer refers into the static table and stays valid for the life of the
// program; null means the operation is unknown.
const KeyName* findKeyName(const QString& operation) {
  for (const KeyName& key : kKeyNames) {
    if (operation == QLatin1String(key.operation)) return &key;
  }
  return nullptr;
}

// For an unknown operation the button is not touched at all, so its face and any earlier tooltip
// stay.
void nameKey(QAbstractButton* button, const QString& operation) {
  const KeyName* key = findKeyName(operation);
  if (key == nullptr) return;
  const QString name = QString::fromUtf8(key->name);
  const QString shortcut = QString::fromUtf8(key->shortcut);
  button->setAccessibleName(name);
  // An empty shortcut clears any description the button had before.
  button->setAccessibleDescription(shortcut.isEmpty() ? QString() : QStringLiteral("Shortcut: %1").arg(shortcut));
  // "MR" gets the tooltip "Memory recall (Ctrl+R)"; "MC", which has no shortcut, gets just "Memory
  // clear".
  button->setToolTip(shortcut.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, shortcut));
}

}  // namespace zentivo::ui
