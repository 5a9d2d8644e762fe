#pragma once
// The pop-up menus of the scientific keys: the A menu of registers A to H, the Const
// menu and the Random range menu. Each item presses the scientific keypad's command of
// that name ("REG:A", "CONST:60000", "RANGE:2", "PI").
#include <QString>
#include <functional>
#include <span>

#include "scientific/random_numbers.h"
#include "scientific/registers.h"

class QMenu;

namespace zentivo::ui {

using MenuPress = std::function<void(const QString& operation)>;

// Replaces the menu's items with "%c = %g" for the current registers.
void fillRegisterMenu(QMenu& menu, std::span<const scientific::RegisterMenuItem> items, const MenuPress& press);
// One sub-menu per group ("Conversion", "Prefix", ...), items in command order.
void fillConstantMenu(QMenu& menu, const MenuPress& press);
// The three ranges, then the window's own PI and e commands.
void fillRandomMenu(QMenu& menu, const MenuPress& press);
// Puts the check mark on the range in use.
void markRandomRange(QMenu& menu, scientific::RandomRange range);

}  // namespace zentivo::ui
