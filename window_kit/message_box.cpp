/*
 * Shows a modal box with one text and OK under the given title, returning once it closes.
 */
#include "window_kit/message_box.h"

#include <QMessageBox>

namespace zentivo::ui {

void showTitledMessage(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace zentivo::ui
