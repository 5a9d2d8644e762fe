#pragma once
// The program's icon (window and tray): a small adding machine, drawn in code.
#include <QIcon>

namespace zentivo::ui {

QIcon programIcon();

}  // namespace zentivo::ui
