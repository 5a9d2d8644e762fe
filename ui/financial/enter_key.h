#pragma once
// Return and Enter in a calculator or tool dialog: a focused push button is
// pressed, and anywhere else the dialog's main action runs. A box that gives
// Return its own meaning (a list's value box adds its value) takes the key first.
#include <functional>

class QDialog;
class QWidget;

namespace zentivo::ui::financial {

// The main action is told which widget has the focus (none when no widget has it).
using EnterAction = std::function<void(QWidget* focus)>;

void routeEnterKey(QDialog* dialog, EnterAction mainAction);

}  // namespace zentivo::ui::financial
