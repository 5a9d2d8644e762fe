/*
 * Holds the scientific key block as one constant table, read through scientificKeys(). The keypad
 * widget builds its buttons from it in table order, and each entry's operation is what a click
 * sends. Row 0 is the mode row, and rows 1 to 6 each fill six columns through column plus span.
 * For example, row 4 uses columns 0 to 3 and Const at column 4 spanning two, and row 6 is "(" at
 * 0, ")" at 2 and Formula at 4, each spanning two. Only the sin, cos and tan slots carry a shifted
 * pair. The menu and SHIFT keys use the header constants, so their names match what the panel
 * checks for.
 */
#include "ui/scientific/scientific_layout.h"

#include <array>

namespace zentivo::ui {
namespace {

using enum KeyStyle;

// Faces by role: functions like the tape keys, two-operand keys like the operators,
// values and registers like the memory keys, modes like the panel buttons.
constexpr std::array kScientificKeys{
    ScientificKeySlot{kShiftOperation, "SHIFT", Panel, 0, 0},
    ScientificKeySlot{"DEG", "Deg", Panel, 0, 1},
    ScientificKeySlot{"RAD", "Rad", Panel, 0, 2},
    ScientificKeySlot{"GRAD", "Grad", Panel, 0, 3},
    ScientificKeySlot{"F-E", "F_E", Panel, 0, 4},
    ScientificKeySlot{"FRAC", "ab1c", Memory, 0, 5},

    ScientificKeySlot{"SIN", "sin", Function, 1, 0, 1, "ASIN", "sin-1"},
    ScientificKeySlot{"COS", "cos", Function, 1, 1, 1, "ACOS", "cos-1"},
    ScientificKeySlot{"TAN", "tan", Function, 1, 2, 1, "ATAN", "tan-1"},
    ScientificKeySlot{"LOG", "log", Function, 1, 3},
    ScientificKeySlot{"LN", "IN", Function, 1, 4},
    ScientificKeySlot{"N!", "n!", Function, 1, 5},

    ScientificKeySlot{"X^2", "x^2", Function, 2, 0},
    ScientificKeySlot{"X^3", "x^3", Function, 2, 1},
    ScientificKeySlot{"SQRT", "sqrt", Function, 2, 2},
    ScientificKeySlot{"XSQRT3", "Xsqrt3", Function, 2, 3},
    ScientificKeySlot{"E^X", "e^x", Function, 2, 4},
    ScientificKeySlot{"10^X", "10^X", Function, 2, 5},

    ScientificKeySlot{"X^Y", "x^y", Operator, 3, 0},
    ScientificKeySlot{"XSQRTY", "XSQRTY", Operator, 3, 1},
    ScientificKeySlot{"MOD", "mod", Operator, 3, 2},
    ScientificKeySlot{"NPR", "nPr", Operator, 3, 3},
    ScientificKeySlot{"NCR", "nCr", Operator, 3, 4},
    ScientificKeySlot{"1/X", "X-1", Function, 3, 5},

    ScientificKeySlot{"ABS", "abs", Function, 4, 0},
    ScientificKeySlot{"CEIL", "Ceil", Function, 4, 1},
    ScientificKeySlot{"FLOOR", "Floor", Function, 4, 2},
    ScientificKeySlot{"RAN", "ran", Memory, 4, 3},
    ScientificKeySlot{kConstantMenuOperation, "Const", Memory, 4, 4, 2},

    ScientificKeySlot{"PI", "PI", Memory, 5, 0},
    ScientificKeySlot{"E", "e", Memory, 5, 1},
    ScientificKeySlot{"ANS", "Ans", Memory, 5, 2},
    ScientificKeySlot{"X", "X", Memory, 5, 3},
    ScientificKeySlot{"Y", "Y", Memory, 5, 4},
    ScientificKeySlot{kRegisterMenuOperation, "A", Memory, 5, 5},

    ScientificKeySlot{"(", "(", Operator, 6, 0, 2},
    ScientificKeySlot{")", ")", Operator, 6, 2, 2},
    ScientificKeySlot{kFormulaOperation, "Formula", Panel, 6, 4, 2},
};

}  // namespace

// The span views static storage, so it stays valid for the program's life. Its order is the order
// in which the widget creates and indexes its buttons.
std::span<const ScientificKeySlot> scientificKeys() { return kScientificKeys; }

}  // namespace zentivo::ui
