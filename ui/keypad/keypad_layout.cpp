/*
 * Three constant tables describe the keypad buttons, each exposed as a span over static storage,
 * so the spans never dangle. Rows and columns index a grid five columns wide. Row and column are
 * relative to the table's own block.
 */
#include "ui/keypad/keypad_layout.h"

#include <array>

namespace zentivo::ui {
namespace {

// Rows 0 to 5 with columns 0 to 4. ADD spans rows 4 and 5 in column 4, which is why row 5 lists
// only four keys. The labels are UTF-8 and include the Unicode minus, division, multiplication and
// plus-minus signs.
constexpr std::array kStandardKeys{
    KeySpec{"CLEARTAPE", "CLEARTAPE", "CT", 0, 0},
    KeySpec{"CPALL", "CPALL", "Copy All", 0, 1},
    KeySpec{"CPRES", "CPRES", "Copy", 0, 2},
    KeySpec{"PRN", "PRN", "Print", 0, 3},
    KeySpec{"TAX", "TAX", "TAX", 0, 4},
    KeySpec{"MC", "MC", "MC", 1, 0},
    KeySpec{"MR", "MR", "MR", 1, 1},
    KeySpec{"M+", "M+", "M+", 1, 2},
    KeySpec{"MS", "MS", "M\u2212", 1, 3},
    KeySpec{"CE", "CE", "CE", 1, 4},
    KeySpec{"7", "7", "7", 2, 0},
    KeySpec{"8", "8", "8", 2, 1},
    KeySpec{"9", "9", "9", 2, 2},
    KeySpec{"DIV", "DIV", "\u00f7", 2, 3},
    KeySpec{"C", "C", "C", 2, 4},
    KeySpec{"4", "4", "4", 3, 0},
    KeySpec{"5", "5", "5", 3, 1},
    KeySpec{"6", "6", "6", 3, 2},
    KeySpec{"MUL", "MUL", "\u00d7", 3, 3},
    KeySpec{"PERC", "PERC", "%", 3, 4},
    KeySpec{"1", "1", "1", 4, 0},
    KeySpec{"2", "2", "2", 4, 1},
    KeySpec{"3", "3", "3", 4, 2},
    KeySpec{"SUB", "SUB", "\u2212", 4, 3},
    KeySpec{"ADD", "ADD", "+", 4, 4, 2, 1},  // the tall plus bar of a desk machine
    KeySpec{"0", "0", "0", 5, 0},
    KeySpec{"DECIMAL", "DECIMAL", ".", 5, 1},
    KeySpec{"POSNEG", "POSNEG", "\u00b1", 5, 2},
    KeySpec{"EQU", "EQU", "=", 5, 3},
};

// The pairs share resource names (two COST, two MAR); the operation tells them apart.
constexpr std::array kSpecialPairs{
    SpecialPair{"1.", "Cost Price", {"SELL1", "SELL1", "SELL", 0, 0}, {"MAR", "MAR1", "MAR", 0, 1}},
    SpecialPair{"2.", "Sell Price", {"COST", "COST2", "COST", 0, 0}, {"MAR", "MAR2", "MAR", 0, 1}},
    SpecialPair{"3=", "Margin", {"COST", "COST3", "COST", 0, 0}, {"SELL2", "SELL2", "SELL", 0, 1}},
};

// One row of four panel buttons.
constexpr std::array kPanelKeys{
    KeySpec{"SOPTION", "SOPTION", "Options", 0, 0},
    KeySpec{"SFUNCTIONS", "SFUNCTIONS", "Functions", 0, 1},
    KeySpec{"Scientific", "Scientific", "Sci", 0, 2},
    KeySpec{"SHELP", "SHELP", "Help", 0, 3},
};

}  // namespace

std::span<const KeySpec> standardKeys() { return kStandardKeys; }
std::span<const SpecialPair> specialPairs() { return kSpecialPairs; }
std::span<const KeySpec> panelKeys() { return kPanelKeys; }

}  // namespace zentivo::ui
