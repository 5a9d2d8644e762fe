/*
 * Shows a register message under the tape window's title through the shared titled-message box.
 */
#include "register/ui/message.h"

#include "register/ui/tape_dialog.h"
#include "window_kit/message_box.h"

namespace tolvarin::ui {

void showRegisterMessage(QWidget* parent, const QString& text) {
  zentivo::ui::showTitledMessage(parent, QString::fromLatin1(kTapeTitle), text);
}

}  // namespace tolvarin::ui
