#pragma once
// A dialog's push button, named for tests, that never becomes the default button when
// focused: Return stays with the dialog's own Calculate (or the box being typed in).
#include <QString>

class QPushButton;
class QWidget;

namespace zentivo::ui {

QPushButton* dialogButton(QWidget* parent, const QString& caption, const QString& objectName);

}  // namespace zentivo::ui
