#pragma once
// The register's message box: one text and "OK", titled "VemoPOS".
#include <QString>

class QWidget;

namespace tolvarin::ui {

void showRegisterMessage(QWidget* parent, const QString& text);

}  // namespace tolvarin::ui
