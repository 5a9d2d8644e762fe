#pragma once
// The calculator's plain message box: one text, one "OK", titled with the program's name.
#include <QString>

class QWidget;

namespace zentivo::ui {

inline constexpr const char* kProgramTitle = "Zentivo";

void showMessage(QWidget* parent, const QString& text);

}  // namespace zentivo::ui
