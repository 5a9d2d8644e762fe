#pragma once
// A plain message box: one text and "OK", under the program's own title.
#include <QString>

class QWidget;

namespace zentivo::ui {

void showTitledMessage(QWidget* parent, const QString& title, const QString& text);

}  // namespace zentivo::ui
