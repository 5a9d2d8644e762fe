#include "register/ui/message.h"

#include <QMessageBox>

#include "register/ui/tape_dialog.h"

namespace tolvarin::ui {

void showRegisterMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kTapeTitle), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace tolvarin::ui
