#include "ui/app/message_box.h"

#include <QMessageBox>

namespace zentivo::ui {

void showMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace zentivo::ui
