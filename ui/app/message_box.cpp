/*
 * Shows a message box titled with the program's name.
 */
#include "ui/app/message_box.h"

#include "window_kit/message_box.h"

namespace zentivo::ui {

void showMessage(QWidget* parent, const QString& text) {
  showTitledMessage(parent, QString::fromLatin1(kProgramTitle), text);
}

}  // namespace zentivo::ui
